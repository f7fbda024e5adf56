/*
 * Keeps a banner strip filled with sample ads. Create() builds it hidden and asks the market for a
 * first ad; OnUpdate() then shows an ad that has arrived or, when the renewal time is up, asks for
 * another. An ad waits in m_FreshAd until it can be seen, and moves to m_ShownAd as its impression
 * is counted.
 */
#include "services/ads/SampleBanner.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/AdMarket.h"
#include "services/ads/SampleProduct.h"

REGISTER_COMPONENT(SampleBanner);

namespace
{
constexpr float RenewalSeconds = 45;
}

SampleBanner* SampleBanner::Create(const std::string& unitId, BannerPlace place, AdMarket& market,
                                   const MediationEvents& events)
{
    auto* banner = Instantiate<SampleBanner>("Services/SampleBanner", &World::Instance().Root());
    if (!banner)
        return nullptr;
    banner->m_UnitId = unitId;
    banner->m_Market = &market;
    banner->m_Events = &events;
    banner->m_Strip->SetActive(false);
    // m_ShownAd is set before the strip is first made active. A tap counts for that ad, even if a
    // fresh one is already waiting.
    banner->m_BannerBtn->OnClick(banner, [banner] {
        banner->m_Product->Wiggle();
        banner->m_Events->m_Clicked.Raise(*banner->m_ShownAd);
    });
    banner->Place(place);
    // Needs the unit, market and events set above. It does not wait for SetWanted(), so the first
    // ad may be ready by then.
    banner->Load();
    return banner;
}

void SampleBanner::SetWanted(bool isWanted)
{
    m_IsWanted = isWanted;
    m_Strip->SetActive(isWanted && m_ShownAd);
}

void SampleBanner::SetBackground(Color color)
{
    m_Strip->SetColor(color);
}

void SampleBanner::Bind(Fields& fields)
{
    BIND(fields, m_Strip, m_Product, m_BannerBtn);
}

void SampleBanner::OnUpdate()
{
    // While unwanted or paused, the countdown stands still and a fresh ad stays unshown and
    // uncounted.
    if (!m_IsWanted || World::Instance().IsPaused())
        return;
    m_SecondsToRenewal -= Clock::DeltaTime();
    if (m_FreshAd)
        ShowFreshAd();
    else if (m_SecondsToRenewal <= 0)
        Load();
}

void SampleBanner::Place(BannerPlace place)
{
    // Used as both anchor and pivot, so the strip lies against the inside of its edge: 1 is the
    // top, 0 the bottom, and any other place gets the middle.
    const float y = place == BannerPlace::TopCenter ? 1 : (place == BannerPlace::BottomCenter ? 0 : 0.5f);
    m_Strip->SetAnchors({0, y}, {1, y});
    m_Strip->SetPivot({0.5f, y});
}

void SampleBanner::Load()
{
    // Counted from the request, not from the answer, so a failed load is tried again after the
    // same 45 seconds.
    m_SecondsToRenewal = RenewalSeconds;
    const auto onAnswer = [this](const AdMarket::LoadResult& result) {
        if (const auto* error = std::get_if<MediationError>(&result))
            return m_Events->m_LoadFailed.Raise(m_UnitId, *error);
        m_FreshAd = std::get<MediatedAd>(result);
        m_Events->m_Loaded.Raise(*m_FreshAd);
    };
    m_Market->Load(AdKind::BANNER, m_UnitId, {this, onAnswer});
}

void SampleBanner::ShowFreshAd()
{
    // Emptying m_FreshAd keeps the next frame from counting the same ad again.
    m_ShownAd = std::exchange(m_FreshAd, std::nullopt);
    m_Strip->SetActive(true);
    m_Product->Show(m_ShowCount++);
    m_Product->Wiggle();
    m_Market->CountImpression(*m_ShownAd);
    m_Events->m_RevenuePaid.Raise(*m_ShownAd);
}
