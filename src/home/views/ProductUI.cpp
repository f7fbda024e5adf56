#include "home/views/ProductUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/rules/ProductData.h"

REGISTER_COMPONENT(ProductUI);

namespace
{
// Each has a heap of its own; all other packs share the smallest.
constexpr std::string_view LargePacks[] = {"zq_coin_10", "zq_coin_20", "zq_coin_40"};
} // namespace

void ProductUI::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropImage, m_CountText, m_CoinSprites);
}

void ProductUI::ShowUI(const ProductData& product)
{
    if (product.m_SaleType != SaleType::None)
        return;
    const auto pack = std::ranges::find(LargePacks, product.m_ID);
    const auto look = static_cast<size_t>(pack != std::end(LargePacks) ? pack - LargePacks + 1 : 0);
    // A layout without that heap keeps the picture it has.
    if (look < m_CoinSprites.size())
    {
        m_PropImage->SetSprite(m_CoinSprites[look]);
        m_PropImage->SetNativeSize();
    }
    m_CountText->SetNumber(product.m_CoinNum);
}
