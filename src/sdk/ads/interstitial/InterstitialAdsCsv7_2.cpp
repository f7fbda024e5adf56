/*
 * Runs the safe cache and the waterfall side by side. The first safe fill gives the waterfall a
 * revenue to start from, and a failed request below the top goes on from the best safe revenue.
 */
#include "sdk/ads/interstitial/InterstitialAdsCsv7_2.h"

#include "engine/core/Format.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/ZorvLogger.h"

namespace Zorvane
{
namespace
{
constexpr int MaxRetryExponent = 6;
constexpr int EnoughReadyAds = 3;
} // namespace

InterstitialAdsCsv7_2::InterstitialAdsCsv7_2(AdUnit unit, FloorList floors, LogicConfig logicConfig)
    : SafeCacheInterstitialAds("csv7.2", std::move(unit), std::move(floors), logicConfig, MaxRetryExponent)
{
}

void InterstitialAdsCsv7_2::Start()
{
    InterstitialAds::Start();
    LaunchSafeProcess();
}

void InterstitialAdsCsv7_2::OnWaterfallFailed()
{
    if (m_LoadState == LoadState::TOP)
        EndClimbAndPause();
    else
        LoadAd(GetDFHistoryMaxRevenue(), LoadState::TOP);
}

void InterstitialAdsCsv7_2::RefillAfterExpiry()
{
    StartAfresh();
    LaunchSafeProcess();
}

bool InterstitialAdsCsv7_2::HasRoomForSafeAd() const
{
    // Both limits must hold: with a configured size of 5, loading still stops at three ready ads
    // of either kind.
    const int64_t size = ConfiguredSize(FirebaseRemoteConfig::default_interstitial_cache_size,
                                        FirebaseRemoteConfig::default_default_interstitial_cache_size);
    return std::ssize(m_SafeAdList) < size && ReadyCount() < EnoughReadyAds;
}

void InterstitialAdsCsv7_2::OnSafeAdCached(const AdPointer& ad)
{
    // Asked before the base method records this revenue, after which the history would no longer
    // be empty.
    const bool isFirstAd = IsFirstAd();
    SafeCacheInterstitialAds::OnSafeAdCached(ad);
    if (isFirstAd)
        StartAfresh();
}

double InterstitialAdsCsv7_2::GetDFHistoryMaxRevenue()
{
    const double max = m_DfHistory.Max();
    ZorvLogger::Log(Format("max default revenue : {0}", max));
    return max;
}
} // namespace Zorvane
