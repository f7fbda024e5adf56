#pragma once

#include "sdk/ads/interstitial/SafeCacheInterstitialAds.h"

namespace Zorvane
{
// Fills the safe cache from the start and leaves the base unit to it: the waterfall waits until there is a revenue to
// start from.
class InterstitialAdsCsv7_2 : public SafeCacheInterstitialAds
{
public:
    InterstitialAdsCsv7_2(AdUnit unit, FloorList floors, LogicConfig logicConfig);

    void Start() override;

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override { return PickFloor(baseRevenue); }
    int WinnerCount() const override { return CountWinners(m_ZorvAdsList); }
    void OnWaterfallFailed() override;
    void RefillAfterExpiry() override;

    bool HasRoomForSafeAd() const override;
    void LogSafeLoad() const override { Log("Load default Ad: " + m_BaseAdId); }
    void OnSafeAdCached(const AdPointer& ad) override;
    // The best of the latest safe fills, 0 if there are none.
    double GetDFHistoryMaxRevenue();
    // No fill has been remembered yet.
    bool IsFirstAd() const { return m_History.IsEmpty(); }
};
} // namespace Zorvane
