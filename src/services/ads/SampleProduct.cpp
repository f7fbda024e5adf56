/*
 * Fills a picture, a name and a slogan from a fixed table of products, chosen by the caller's
 * running count, and gives the picture a short squash on demand.
 */
#include "services/ads/SampleProduct.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SampleProduct);

namespace
{
struct Product
{
    const char* m_Sprite;
    const char* m_NameTerm;
    const char* m_SloganTerm;
};

constexpr Product Products[] = {
    {"services/ad_cocoa", "sample_ad_cocoa", "sample_ad_cocoa_slogan"},
    {"services/ad_cloud", "sample_ad_cloud", "sample_ad_cloud_slogan"},
    {"services/ad_post", "sample_ad_post", "sample_ad_post_slogan"},
};

constexpr float WiggleSeconds = 0.45f;
constexpr Vec2 WiggleSquash{0.14f, -0.12f};
} // namespace

void SampleProduct::Bind(Fields& fields)
{
    BIND(fields, m_Picture, m_NameText, m_SloganText);
}

void SampleProduct::Show(int turn)
{
    // With three products, turns 0, 1, 2 and 3 give entries 0, 1, 2 and 0.
    const Product& product = Products[turn % std::size(Products)];
    m_Picture->SetSprite(product.m_Sprite);
    m_NameText->SetTerm(product.m_NameTerm);
    m_SloganText->SetTerm(product.m_SloganTerm);
}

void SampleProduct::Wiggle()
{
    // A wiggle asked for while the picture is still moving is dropped, so quick taps do not pile
    // up.
    if (!m_Picture->IsTweening())
        m_Picture->PunchScale(WiggleSquash, WiggleSeconds);
}
