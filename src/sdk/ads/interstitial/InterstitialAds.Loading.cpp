/*
 * Loads interstitials one request at a time and climbs the price floors. LoadAd() records the
 * request in the members, and the answer, which comes through OnLoadAnswer() or OnLoadError(), is
 * labelled from them. A fill below the top floor leads straight to a load at a higher price; once
 * the climb ends, SetWinner() marks the richest fill of the round. A repeating pass throws out ads
 * that have grown too old and may trigger a refill.
 */
#include "sdk/ads/interstitial/InterstitialAds.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "sdk/ads/AdConst.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/StatusManager.h"
#include "services/ZorvMaxAdsManager.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
constexpr float ExpiryPassSeconds = 300;

std::string ConfigText(const AdConfigInfo& config)
{
    return Format("{0}_{1}", config.aid, config.keywords);
}
} // namespace

std::optional<AdConfigInfo> InterstitialAds::PickFloor(double baseRevenue)
{
    if (m_AdsInfoList.empty())
        return std::nullopt;
    // A revenue of 0 stands for a fresh start, which falls through to the history.
    if (baseRevenue != 0)
        return FloorAbove(EcpmOf(baseRevenue));

    const double best = EcpmOf(GetHistoryMaxRevenue());
    if (best == 0)
        return std::nullopt;
    // This relies on floors sorted from the highest down. With floors of 20, 10 and 5, a best of
    // 12 picks 10, and a best of 3 reaches none and takes the last, 5.
    const auto reached =
        std::ranges::find_if(m_AdsInfoList, [best](const AdConfigInfo& floor) { return floor.ecpm <= best; });
    return reached == m_AdsInfoList.end() ? m_AdsInfoList.back() : *reached;
}

void InterstitialAds::LoadAd(const AdConfigInfo& config, LoadState loadState)
{
    // The members below describe a single request, so a second load must not overwrite them while
    // an answer is pending.
    if (IsLoadingAd())
        return;
    m_LoadingUnit = config;
    m_WaterfallConfig = ConfigText(config);
    InitRequestType(loadState);
    GenerateReqeustKey();
    Log(Format("LoadAd id: {0}, keywords: {1}, ecpm: {2} loadState: {3}, requestKey: {4}", config.aid, config.keywords,
               config.ecpm, loadState, m_RequestKey));
    ReportRequest("ad_request",
                  {.waterfallConfig = m_WaterfallConfig, .requestType = m_RequestType, .requestKey = m_RequestKey});
    Provided<ZorvMaxAdsManager>().loadInterstitialMaxAds(config.aid, m_AmazonSlotId);
}

void InterstitialAds::RequestIfWanted()
{
    if (ShouldRequest())
        StartAfresh();
}

void InterstitialAds::OnLoadAnswer(const std::string& adJson)
{
    if (const std::optional<ZorvAdInfo> ad = DeserializeAdInfo(adJson))
    {
        LogAd("OnInterstitialAdLoadedEvent", ReportOf(*ad),
              Format(", loadState-{0}, waterfall-{1}", m_LoadState, ad->waterfall));
        return OnInterstitialAdLoadedEvent(std::make_shared<ZorvAdInfo>(*ad));
    }

    // Whose answer it was cannot be told. It goes to the waterfall if that is waiting, lest it wait for ever.
    const std::string adUnitId = m_LoadingUnit ? m_LoadingUnit->aid : m_BaseAdId;
    OnLoadError(adUnitId, ZorvAdError::Unreadable());
}

void InterstitialAds::OnLoadError(const std::string& adUnitId, const ZorvAdError& error)
{
    Log(Format("OnInterstitialAdLoadFailedEvent: id-{0}, errorCode-{1}, errorMsg-{2}, loadState-{3}, waterfall-{4}",
               adUnitId, error.code, error.message, m_LoadState, error.waterfall));
    OnInterstitialAdLoadFailedEvent(adUnitId, error);
}

void InterstitialAds::OnInterstitialAdLoadedEvent(const AdPointer& ad)
{
    m_RetryAttempt = 0;
    // Cleared before anything else can load, since the climb further down may start the next
    // request within this call.
    m_LoadingUnit.reset();
    ad->requestType = m_RequestType;
    ad->requestKey = m_RequestKey;
    ad->filledTime = Clock::UtcNow();
    if (ad->isCached)
    {
        // The ready list and m_CachedAdList share one object, so the winner mark that SetWinner()
        // sets later shows in both. An ad that is not cached still competes for the win but enters
        // neither the ready list nor the history.
        ReadyListFor(*ad).push_back(ad);
        SetHistoryRevenue(ad->revenue);
    }
    m_CachedAdList.push_back(ad);
    ReportLoad("ad_filled", {}, ad->waterfall);

    // The climb goes on until the fill came from the first floor. A fill without revenue must stop
    // it, because LoadAd() would take the 0 for a fresh start. Returning here puts off the winner
    // until the round is over.
    if (!m_AdsInfoList.empty() && m_WaterfallConfig != ConfigText(m_AdsInfoList.front()) && ad->revenue != 0)
        return LoadAd(ad->revenue, LoadState::TOP);
    SetWinner();
    RequestIfWanted();
}

void InterstitialAds::OnInterstitialAdLoadFailedEvent(const std::string&, const ZorvAdError& error)
{
    m_LoadingUnit.reset();
    ReportLoad("ad_request_failed", error.message, error.waterfall);
    OnWaterfallFailed();
}

void InterstitialAds::SetWinner()
{
    // Taking the list out leaves it empty for the next round. Fills of 0.01 and 0.02 mark the
    // second and report a cache_size of 2; on a tie the earlier fill wins.
    const AdList fills = std::exchange(m_CachedAdList, {});
    if (fills.empty())
        return;
    (*std::ranges::max_element(fills, {}, &ZorvAdInfo::revenue))->isWinner = true;
    ReportWinner(static_cast<int>(fills.size()));
}

void InterstitialAds::ReportWinner(int fills) const
{
    AnalyticsManager::SendEvent("winner_result", {{AdParameter::ad_format, m_Format}, {"cache_size", fills}});
}

int InterstitialAds::ReadyCount() const
{
    return static_cast<int>(m_ZorvAdsList.size() + m_SafeAdList.size());
}

int InterstitialAds::CountWinners(const AdList& ads)
{
    return static_cast<int>(std::ranges::count_if(ads, &ZorvAdInfo::isWinner));
}

void InterstitialAds::ReportLoad(std::string_view eventName, std::string failReason, std::string waterfall) const
{
    ReportRequest(eventName, {.waterfallConfig = m_WaterfallConfig,
                              .requestType = m_RequestType,
                              .requestKey = m_RequestKey,
                              .cacheSize = ReadyCount(),
                              .failReason = std::move(failReason),
                              .waterfall = std::move(waterfall)});
}

// Each pass schedules the next, so one call keeps the chain going, and a second call would run
// another alongside it.
void InterstitialAds::ScheduleExpiryPass()
{
    After(ExpiryPassSeconds, [this] {
        CheckCacheExpired();
        ScheduleExpiryPass();
    });
}

void InterstitialAds::CheckCacheExpired()
{
    Log("CheckCacheExpired");
    // Times are in milliseconds. If the clock reads 10000000 and the limit were 3600000, ads
    // cached before 6400000 would go.
    const int64_t oldestGood = StatusManager::CurrentTimeMillis() - AdConst::CACHE_EXPIRED_TIME;
    const auto isExpired = [oldestGood](const AdPointer& ad) { return ad->cacheTime < oldestGood; };
    for (AdList* list : {&m_ZorvAdsList, &m_SafeAdList})
    {
        // The manager is told first, as erasing drops the pointers that supply the unit id and
        // cache time.
        for (const AdPointer& ad : *list)
            if (isExpired(ad))
                Provided<ZorvMaxAdsManager>().destroyInterstitial(ad->adUnitId, ad->cacheTime);
        std::erase_if(*list, isExpired);
    }
    // Asked after both lists are purged, so the decision rests on the ads that remain.
    if (ShouldRequest())
        RefillAfterExpiry();
}
} // namespace Zorvane
