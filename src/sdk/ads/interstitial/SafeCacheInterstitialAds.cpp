/*
 * Keeps a stock of base unit ads beside the waterfall. LaunchSafeProcess() loads one ad at a time:
 * a cached fill launches the next load, a failure launches it after a delay, and the subclass's
 * HasRoomForSafeAd() ends the chain. Answers to both kinds of request arrive through the same
 * methods, where IsSafeAnswer() picks out the safe ones and the rest go on to InterstitialAds.
 */
#include "sdk/ads/interstitial/SafeCacheInterstitialAds.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "sdk/ads/AdConst.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/RetryDelay.h"
#include "sdk/core/StatusManager.h"
#include "services/ZorvMaxAdsManager.h"

namespace Zorvane
{
namespace
{
constexpr auto SafeRequestType = "10-0";
constexpr float SecondsBetweenClimbs = 2;
} // namespace

SafeCacheInterstitialAds::SafeCacheInterstitialAds(const char* version, AdUnit unit, FloorList floors,
                                                   LogicConfig logicConfig, int maxRetryExponent)
    : InterstitialAds(version, std::move(unit), std::move(floors)),
      m_DfHistory(AdConst::HISTORY_MAX_REVENUE_DF, m_Format), m_LogicConfig(logicConfig),
      m_MaxRetryExponent(maxRetryExponent)
{
}

int64_t SafeCacheInterstitialAds::ConfiguredSize(const char* remoteKey, int64_t fallback) const
{
    // A size given at construction wins over the remote one.
    return m_LogicConfig ? m_LogicConfig->size : FirebaseRemoteConfig::GetLongValue(remoteKey, fallback);
}

void SafeCacheInterstitialAds::LaunchSafeProcess()
{
    if (!HasRoomForSafeAd())
        return Log(Format("Stop load default ad, total cache size: {0}", ReadyCount()));
    // Must be renewed before the report, which carries it. The fill or failure that answers this
    // request is stamped with it as well.
    m_SafeRequestKey = NewRequestKey();
    ReportSafeLoad("ad_request", {});
    LogSafeLoad();
    Provided<ZorvMaxAdsManager>().loadInterstitialMaxAds(m_BaseAdId, m_AmazonSlotId);
}

// Answers name only their unit. While the waterfall has asked for the base unit itself, the first one is its own.
bool SafeCacheInterstitialAds::IsSafeAnswer(const std::string& adUnitId) const
{
    return adUnitId == m_BaseAdId && !IsLoadingAd(m_BaseAdId);
}

void SafeCacheInterstitialAds::OnSafeAdCached(const AdPointer& ad)
{
    // Stored first, so that the report and the room check in LaunchSafeProcess() already count
    // this ad.
    m_SafeAdList.push_back(ad);
    SetHistoryRevenue(ad->revenue);
    SetDFHistoryRevenue(ad->revenue);
    ReportSafeLoad("ad_filled", {.cacheSize = ReadyCount(), .waterfall = ad->waterfall});
    LaunchSafeProcess();
}

bool SafeCacheInterstitialAds::ShouldRequest() const
{
    // Without floors the waterfall stays idle, and ads come from the safe cache alone.
    if (m_AdsInfoList.empty())
        return false;
    const int winners = WinnerCount();
    Log(Format("winner size {0}, cache size {1} + {2}", winners, m_ZorvAdsList.size(), m_SafeAdList.size()));
    return winners < WantedWinners;
}

void SafeCacheInterstitialAds::OnInterstitialAdLoadedEvent(const AdPointer& ad)
{
    if (!IsSafeAnswer(ad->adUnitId))
        return InterstitialAds::OnInterstitialAdLoadedEvent(ad);
    m_SafeRetryAttempt = 0;
    // ShowInterstitial() reads these three fields back from the ad when it is shown.
    ad->requestType = SafeRequestType;
    ad->requestKey = m_SafeRequestKey;
    ad->filledTime = Clock::UtcNow();
    if (ad->isCached)
        OnSafeAdCached(ad);
}

void SafeCacheInterstitialAds::EndClimbAndPause()
{
    SetWinner();
    // Whether another climb is wanted is decided now, before the two seconds pass.
    if (ShouldRequest())
        After(SecondsBetweenClimbs, [this] { StartAfresh(); });
}

float SafeCacheInterstitialAds::RetrySeconds(int failures) const
{
    return RetryDelay(failures, m_MaxRetryExponent);
}

void SafeCacheInterstitialAds::OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZorvAdError& error)
{
    if (!IsSafeAnswer(adUnitId))
        return InterstitialAds::OnInterstitialAdLoadFailedEvent(adUnitId, error);
    ReportSafeLoad("ad_request_failed",
                   {.cacheSize = ReadyCount(), .failReason = error.message, .waterfall = error.waterfall});
    // Safe failures have their own counter, so they do not lengthen the waterfall's waits. A safe
    // fill sets it back to 0.
    After(RetrySeconds(++m_SafeRetryAttempt), [this] { LaunchSafeProcess(); });
}

void SafeCacheInterstitialAds::ReportSafeLoad(std::string_view eventName, AdRequestReport request) const
{
    request.waterfallConfig = m_BaseAdId;
    request.requestType = SafeRequestType;
    request.requestKey = m_SafeRequestKey;
    ReportRequest(eventName, std::move(request));
}

std::string SafeCacheInterstitialAds::GetLoadState() const
{
    // Tells the waterfall's state only; a safe load in flight does not show here.
    if (IsLoadingAd())
        return EnumName(m_LoadState);
    return m_IsWaittingForRetry ? "Wait" : "Stop";
}

ValueMap SafeCacheInterstitialAds::ShowParameters() const
{
    return {{AdParameter::ad_load_state, GetLoadState()}};
}

void SafeCacheInterstitialAds::OnInterstitialAdDisplayedEvent(const ZorvAdInfo& ad)
{
    // Marked at display and not first at the revenue callback, so a close is handled even if no
    // revenue is ever reported.
    SetOnScreen(true);
    InterstitialAds::OnInterstitialAdDisplayedEvent(ad);
}

void SafeCacheInterstitialAds::Refill()
{
    RequestIfWanted();
    LaunchSafeProcess();
}

void SafeCacheInterstitialAds::DeliverDismissal(DismissHandler handler) const
{
    // Serves the hidden callback. A failed display uses the same main thread call in the base
    // class, while the resume check calls the handler directly.
    StatusManager::ContinueWithOnMainThread(std::move(handler));
}
} // namespace Zorvane
