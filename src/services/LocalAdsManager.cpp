/*
 * Turns the market's answers and the signals of ads into calls of one callback, which takes a
 * function name and two texts. The constructor wires the signals, and initialize supplies the
 * callback, so it has to come before the first load or banner. A loaded interstitial is cached
 * under its unit and a time; the loaded event carries that time, and the caller hands it back to
 * show or destroy the ad. There is a single banner, whatever its unit.
 */
#include "services/LocalAdsManager.h"

#include "engine/core/Clock.h"
#include "services/ads/AdMarket.h"
#include "services/ads/AdStage.h"
#include "services/ads/SampleBanner.h"

#include <algorithm>

using namespace AdsManagerEvent;

namespace
{
constexpr int TopPosition = 0;
constexpr int BottomPosition = 1;

Json Describe(const MediatedAd& ad)
{
    return Json::Object({{"adUnitId", ad.m_UnitId},
                         {"revenue", ad.m_Revenue},
                         {"networkName", ad.m_Network},
                         {"placement", ad.m_Placement},
                         {"adFormat", ad.m_Format},
                         {"waterfall", ad.m_Waterfall}});
}

Json Describe(const MediationError& error)
{
    return Json::Object({{"code", static_cast<int>(error.m_Code)}, {"message", error.m_Message}});
}

// Position 0 is the top and 1 the bottom; any other number, such as 2 or -1, lands in the centre.
BannerPlace PlaceOf(int position)
{
    if (position == TopPosition)
        return BannerPlace::TopCenter;
    return position == BottomPosition ? BannerPlace::BottomCenter : BannerPlace::Centered;
}
} // namespace

LocalAdsManager::LocalAdsManager(std::shared_ptr<AdMarket> market) : m_Market(std::move(market))
{
    // Connected while m_OnEvent is still unset. The handlers read it only when a signal is raised,
    // so initialize can fill it in later.
    Forward(m_InterstitialEvents.m_Displayed, InterstitialDisplayed);
    Forward(m_InterstitialEvents.m_Clicked, InterstitialClicked);
    Forward(m_InterstitialEvents.m_RevenuePaid, InterstitialRevenuePaid);
    Forward(m_InterstitialEvents.m_Hidden, InterstitialHidden);
    // Connected by hand because it passes an error along with the ad, and Forward takes signals of
    // an ad alone.
    m_InterstitialEvents.m_DisplayFailed.Connect(&m_Owner, [this](const MediatedAd& ad, const MediationError& error) {
        m_OnEvent(InterstitialDisplayFailed, Describe(ad).Dump(), Describe(error).Dump());
    });

    Forward(m_BannerEvents.m_Loaded, BannerLoaded);
    Forward(m_BannerEvents.m_Clicked, BannerClicked);
    Forward(m_BannerEvents.m_RevenuePaid, BannerRevenuePaid);
    m_BannerEvents.m_LoadFailed.Connect(&m_Owner, [this](const std::string& unitId, const MediationError& error) {
        // A failed load has no ad, so one with nothing but the unit is described. The listener
        // then finds the same fields as in the other banner events.
        m_OnEvent(BannerLoadFailed, Describe(MediatedAd{unitId}).Dump(), Describe(error).Dump());
    });
}

void LocalAdsManager::initialize(bool, ZorvBackgroundCallback onEvent)
{
    m_OnEvent = std::move(onEvent);
}

void LocalAdsManager::loadInterstitialMaxAds(const std::string& unitId, const std::string&)
{
    const auto onAnswer = [this, unitId](const AdMarket::LoadResult& result) {
        if (const auto* error = std::get_if<MediationError>(&result))
            m_OnEvent(InterstitialLoadFailed, unitId, Describe(*error).Dump());
        else
            Cache(std::get<MediatedAd>(result));
    };
    m_Market->Load(AdKind::INTER, unitId, {&m_Owner, onAnswer});
}

void LocalAdsManager::showInterstitial(const std::string& unitId, int64_t cacheTime, const std::string& placement,
                                       const std::string& customData)
{
    AdStage::Request request{AdKind::INTER, unitId, std::nullopt, placement, customData};
    // Extracting removes the ad from the cache, so it can be shown once. If unit and time match
    // nothing, the request goes to the stage without an ad.
    if (const auto cached = m_Cache.extract({unitId, cacheTime}))
        request.m_Ad = cached.mapped();
    Global<AdStage>().Show(request, *m_Market, m_InterstitialEvents);
}

void LocalAdsManager::destroyInterstitial(const std::string& unitId, int64_t cacheTime)
{
    // Recorded only if an ad was really dropped; one already shown or destroyed leaves no trace.
    if (m_Cache.erase({unitId, cacheTime}) > 0)
        m_Market->Record("destroy", Json::Object({{"unit", unitId}}));
}

void LocalAdsManager::createBanner(const std::string& unitId, const std::string&, int position, const std::string&)
{
    // The old banner goes even if it belongs to another unit, since m_Banner can hold only one.
    destroyBanner();
    m_Banner = SampleBanner::Create(unitId, PlaceOf(position), *m_Market, m_BannerEvents);
}

void LocalAdsManager::showBanner()
{
    if (m_Banner)
        m_Banner->SetWanted(true);
}

void LocalAdsManager::hideBanner()
{
    if (m_Banner)
        m_Banner->SetWanted(false);
}

void LocalAdsManager::destroyBanner()
{
    // The member is cleared first, so later calls to show, hide or destroy find no banner.
    if (SampleBanner* banner = std::exchange(m_Banner, nullptr))
        banner->DestroyNode();
}

void LocalAdsManager::setCustomData(const std::string& customData)
{
    m_Market->Record("banner_custom_data", Json::Object({{"custom_data", customData}}));
}

void LocalAdsManager::setAmazonSlotId(const std::string& id)
{
    m_Market->Record("bid_slot", Json::Object({{"id", id}}));
}

void LocalAdsManager::Forward(Signal<const MediatedAd&>& signal, const char* function)
{
    // Only the pointer to the name is kept, so it must outlive the connection, as a string
    // constant does.
    signal.Connect(&m_Owner, [this, function](const MediatedAd& ad) { m_OnEvent(function, Describe(ad).Dump(), {}); });
}

void LocalAdsManager::Cache(const MediatedAd& ad)
{
    // The time names the ad, so two that arrive together must not share it.
    int64_t cacheTime = Clock::UtcNow().ToUnixMilliseconds();
    // Compared with the ads of every unit. With 5000 and 5001 taken, an ad that arrives at 5000
    // gets 5002.
    while (std::ranges::any_of(m_Cache, [&](const auto& cached) { return cached.first.second == cacheTime; }))
        ++cacheTime;
    // Cached before the event, so that the listener can show or destroy the ad from within it.
    m_Cache[{ad.m_UnitId, cacheTime}] = ad;
    m_OnEvent(InterstitialLoaded, Describe(ad).Set("cacheTime", cacheTime).Set("isCached", true).Dump(), {});
}
