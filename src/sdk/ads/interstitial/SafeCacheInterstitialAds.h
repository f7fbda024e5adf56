#pragma once

#include "sdk/ads/interstitial/InterstitialAds.h"

namespace Zorvane
{
// A waterfall that also loads ads of the base unit on the side, the safe cache, so that there is something to show
// while the floors do not fill.
class SafeCacheInterstitialAds : public InterstitialAds
{
protected:
    using LogicConfig = std::optional<InterLogicConfig::Config>;

    SafeCacheInterstitialAds(const char* version, AdUnit unit, FloorList floors, LogicConfig logicConfig,
                             int maxRetryExponent);

    // The logic configuration's size, or else that remote value.
    int64_t ConfiguredSize(const char* remoteKey, int64_t fallback) const;

    // Starts one load of the base unit if the cache has room, whatever is in flight.
    void LaunchSafeProcess();
    virtual bool HasRoomForSafeAd() const = 0;
    virtual void LogSafeLoad() const = 0;
    // Whether an answer for that unit belongs to the safe process.
    virtual bool IsSafeAnswer(const std::string& adUnitId) const;
    virtual void OnSafeAdCached(const AdPointer& ad);
    void SetDFHistoryRevenue(double revenue) { m_DfHistory.Add(revenue); }

    bool ShouldRequest() const override;
    virtual int WinnerCount() const = 0;
    void OnInterstitialAdLoadedEvent(const AdPointer& ad) override;
    void EndClimbAndPause();
    float RetrySeconds(int failures) const;

    // Of the safe fills.
    RevenueHistory m_DfHistory;
    // A failed base request is waiting for its next try.
    bool m_IsWaittingForRetry = false;

private:
    void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZorvAdError& error) override;
    void ReportSafeLoad(std::string_view eventName, AdRequestReport request) const;
    std::string GetLoadState() const;

    ValueMap ShowParameters() const override;
    void StartShow(Action show, float delay) const override { After(delay, std::move(show)); }
    void OnInterstitialAdDisplayedEvent(const ZorvAdInfo& ad) override;
    void Refill() override;
    void DeliverDismissal(DismissHandler handler) const override;

    const LogicConfig m_LogicConfig;
    const int m_MaxRetryExponent;
    int m_SafeRetryAttempt = 0;
    // Of the latest safe load.
    std::string m_SafeRequestKey;
};
} // namespace Zorvane
