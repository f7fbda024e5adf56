/*
 * Climbs as a plain waterfall until a request at the top fails for the first time, then also keeps
 * a safe ad of the base unit. The switch for this, m_ShouldLaunchSafeProgress, is never turned off
 * again. It decides how a failed climb goes on, whose answers the base unit's are, and whether an
 * expiry pass reloads the safe ad.
 */
#include "sdk/ads/interstitial/InterstitialAdsCsv7_3.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "sdk/ads/AdConst.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/core/FirebaseRemoteConfig.h"

namespace Zorvane
{
namespace
{
constexpr int MaxRetryExponent = 4;
constexpr int EnoughReadyAds = 2;
} // namespace

InterstitialAdsCsv7_3::InterstitialAdsCsv7_3(AdUnit unit, FloorList floors, LogicConfig logicConfig)
    : SafeCacheInterstitialAds("csv7.3", std::move(unit), std::move(floors), logicConfig, MaxRetryExponent)
{
    ReadHistorySize();
}

std::optional<AdConfigInfo> InterstitialAdsCsv7_3::GetAdUnitId(double baseRevenue)
{
    // Without floors nothing is requested. The base unit stands in only when there are floors but
    // none could be picked.
    if (m_AdsInfoList.empty())
        return std::nullopt;
    if (baseRevenue == 0)
    {
        const double max = m_History.Max();
        Log(Format("max revenue : {0}, history size: {1}", max, m_History.Revenues().size()));
    }
    return PickFloor(baseRevenue).value_or(BaseUnit());
}

InterstitialAds::AdList& InterstitialAdsCsv7_3::ReadyListFor(const ZorvAdInfo& ad)
{
    // Goes by the unit and not by who asked, so a base fill of the waterfall lands here too.
    // WinnerCount() therefore counts both lists.
    return ad.adUnitId == m_BaseAdId ? m_SafeAdList : m_ZorvAdsList;
}

void InterstitialAdsCsv7_3::OnInterstitialAdLoadedEvent(const AdPointer& ad)
{
    // Read again before the fill is handled, so a changed remote size applies to it.
    ReadHistorySize();
    SafeCacheInterstitialAds::OnInterstitialAdLoadedEvent(ad);
    Log("current history revenue " + Strings::Join(m_History.Revenues(), ","));
}

void InterstitialAdsCsv7_3::OnWaterfallFailed()
{
    switch (m_LoadState)
    {
    case LoadState::WIN:
        // With the safe cache on, the base unit is left to it and the climb goes straight to the
        // top.
        if (m_ShouldLaunchSafeProgress)
            LoadAd(GetCurrentDFRevenue(), LoadState::TOP);
        else
            LoadAd(BaseUnit(), LoadState::BASE);
        break;
    case LoadState::BASE: RetryLater(); break;
    case LoadState::TOP:
        EndClimbAndPause();
        // The exchange returns the old value, so only the first failure at the top launches the
        // safe cache from here.
        if (!std::exchange(m_ShouldLaunchSafeProgress, true))
            LaunchSafeProcess();
        break;
    }
}

void InterstitialAdsCsv7_3::RetryLater()
{
    // Lets GetLoadState() answer "Wait" while no request is in flight.
    m_IsWaittingForRetry = true;
    After(RetrySeconds(++m_RetryAttempt), [this] {
        m_IsWaittingForRetry = false;
        RequestIfWanted();
    });
}

void InterstitialAdsCsv7_3::RefillAfterExpiry()
{
    StartAfresh();
    if (m_ShouldLaunchSafeProgress)
        LaunchSafeProcess();
}

void InterstitialAdsCsv7_3::ReadHistorySize()
{
    m_History.SetSize(ConfiguredSize(FirebaseRemoteConfig::history_ad_cache_size,
                                     FirebaseRemoteConfig::default_history_ad_cache_size));
}

bool InterstitialAdsCsv7_3::HasRoomForSafeAd() const
{
    return m_SafeAdList.empty() && ReadyCount() < EnoughReadyAds && !m_BaseAdId.empty();
}

bool InterstitialAdsCsv7_3::IsSafeAnswer(const std::string& adUnitId) const
{
    return m_ShouldLaunchSafeProgress && SafeCacheInterstitialAds::IsSafeAnswer(adUnitId);
}

double InterstitialAdsCsv7_3::GetDFHistoryMaxRevenue()
{
    const double max = m_DfHistory.Max();
    Log(Format("max 3 default revenue : {0}", max));
    return max;
}

double InterstitialAdsCsv7_3::GetCurrentDFRevenue()
{
    // With a safe ad of 0.03 at hand and a remembered best of 0.08, the result is 0.03; the 0.08
    // counts only once the list is empty.
    if (m_SafeAdList.empty())
        return GetDFHistoryMaxRevenue();
    const double revenue = m_SafeAdList.front()->revenue;
    Log(Format("current default revenue : {0}", revenue));
    return revenue;
}

void InterstitialAdsCsv7_3::OnInterstitialAdRevenuePaidEvent(const ZorvAdInfo& ad)
{
    // A skipped house ad was already marked as on screen when it was displayed, so its close still
    // ends the show.
    if (ad.networkName != AdConst::HouseNetwork)
        InterstitialAds::OnInterstitialAdRevenuePaidEvent(ad);
}

// Every close is reported, also one that the check after a resume has reported already.
void InterstitialAdsCsv7_3::OnInterstitialAdHiddenEvent(const ZorvAdInfo& ad)
{
    // The base method reports the close only while the ad is on screen, so each callback gives one
    // report here.
    if (!IsOnScreen())
        ReportLifecycle(AdLifecycle::Dismiss, ReportOf(ad));
    InterstitialAds::OnInterstitialAdHiddenEvent(ad);
}
} // namespace Zorvane
