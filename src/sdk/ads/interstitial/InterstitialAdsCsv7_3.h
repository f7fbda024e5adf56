#pragma once

#include "sdk/ads/interstitial/SafeCacheInterstitialAds.h"

namespace Zorvane
{
// Begins as a plain waterfall, and keeps a single safe ad once its first climb has failed. House ads earn it nothing.
class InterstitialAdsCsv7_3 : public SafeCacheInterstitialAds
{
public:
    InterstitialAdsCsv7_3(AdUnit unit, FloorList floors, LogicConfig logicConfig);

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    int WinnerCount() const override { return CountWinners(m_ZorvAdsList) + CountWinners(m_SafeAdList); }
    void ReportWinner(int) const override {}
    AdList& ReadyListFor(const ZorvAdInfo& ad) override;
    void OnInterstitialAdLoadedEvent(const AdPointer& ad) override;
    void OnWaterfallFailed() override;
    void RetryLater();
    void RefillAfterExpiry() override;
    void ReadHistorySize();

    bool HasRoomForSafeAd() const override;
    void LogSafeLoad() const override { Log("Load Default Ad: " + m_BaseAdId); }
    bool IsSafeAnswer(const std::string& adUnitId) const override;
    // The best of the latest safe fills, 0 if there are none.
    double GetDFHistoryMaxRevenue();
    // Of the safe ad at hand, or else the best of the latest.
    double GetCurrentDFRevenue();

    void OnInterstitialAdRevenuePaidEvent(const ZorvAdInfo& ad) override;
    void OnInterstitialAdHiddenEvent(const ZorvAdInfo& ad) override;

    // The safe cache is on.
    bool m_ShouldLaunchSafeProgress = false;
};
} // namespace Zorvane
