#pragma once

#include "sdk/ads/AdManager.h"
#include "sdk/ads/BaseAds.h"

#include <memory>

namespace Zorvane
{
// The interstitial waterfall. It climbs the floors through the ads manager, one request at a time, and calls the best
// fill of each climb a winner. Ready ads are kept for half an hour, and a show takes the one that pays most.
class InterstitialAds : public BaseAds
{
public:
    void Start() override;
    bool IsInterstitialReady() const;
    bool ShowInterstitial(const std::string& placement, const ValueMap& customData, DismissHandler onDismissHandler,
                          float delay);
    // Takes a callback of the ads manager. Other names than its own are ignored.
    void HandleBackgroundCallback(const std::string& function, const std::string& args, const std::string& args1);

protected:
    // An ad stands in the current climb and among the ready ones at once.
    using AdPointer = std::shared_ptr<ZorvAdInfo>;
    using AdList = std::vector<AdPointer>;

    static constexpr int WantedWinners = 2;

    InterstitialAds(const char* version, AdUnit unit, FloorList floors);

    // Loading (InterstitialAds.Loading.cpp).

    // The floor for a climb or a fresh start. Nothing if there are no floors, or no history to start from.
    std::optional<AdConfigInfo> PickFloor(double baseRevenue);
    using BaseAds::LoadAd;
    void LoadAd(const AdConfigInfo& config, LoadState loadState) override;
    virtual bool ShouldRequest() const = 0;
    void RequestIfWanted();
    bool IsLoadingAd() const { return m_LoadingUnit.has_value(); }
    bool IsLoadingAd(const std::string& adUnitId) const { return m_LoadingUnit && m_LoadingUnit->aid == adUnitId; }

    virtual void OnInterstitialAdLoadedEvent(const AdPointer& ad);
    virtual void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZorvAdError& error);
    // Goes on after the waterfall's request has failed; m_LoadState tells which kind it was.
    virtual void OnWaterfallFailed() = 0;
    virtual AdList& ReadyListFor(const ZorvAdInfo&) { return m_ZorvAdsList; }
    // Ends the climb.
    void SetWinner();
    virtual void ReportWinner(int fills) const;
    // Too few ads are left after an expiry pass.
    virtual void RefillAfterExpiry() { StartAfresh(); }

    int ReadyCount() const;
    static int CountWinners(const AdList& ads);

    // Showing.

    // Added to the events of a show.
    virtual ValueMap ShowParameters() const { return {}; }
    void SendNoAdEvent(const std::string& placement) const;
    virtual void StartShow(Action show, float delay) const;
    virtual void OnInterstitialAdDisplayedEvent(const ZorvAdInfo& ad);
    virtual void OnInterstitialAdRevenuePaidEvent(const ZorvAdInfo& ad);
    virtual void OnInterstitialAdHiddenEvent(const ZorvAdInfo& ad);
    // After a show has ended in any way.
    virtual void Refill() { RequestIfWanted(); }
    virtual void DeliverDismissal(DismissHandler handler) const { handler(); }
    void SetOnScreen(bool isOnScreen);
    bool IsOnScreen() const { return m_IsOnScreen; }

    // The ready ads: of the waterfall, and of the base unit where a variant keeps those apart.
    AdList m_ZorvAdsList;
    AdList m_SafeAdList;

private:
    // Listens to the game's return, and makes the first request.
    void InitializeInterstitialAds();
    void OnLoadAnswer(const std::string& adJson);
    void OnLoadError(const std::string& adUnitId, const ZorvAdError& error);
    void ReportLoad(std::string_view eventName, std::string failReason, std::string waterfall) const;
    void ScheduleExpiryPass();
    void CheckCacheExpired();
    AdPointer GetOptimalAd() const;
    void OnInterstitialAdDisplayFailedEvent(const ZorvAdInfo& ad, const ZorvAdError& error);
    void OnInterstitialAdClickedEvent(const ZorvAdInfo& ad) const;
    void CloseIfForgotten();
    // Gives the handler that is now due.
    DismissHandler EndShow();

    const char* m_Version;
    // The waterfall's request in flight.
    std::optional<AdConfigInfo> m_LoadingUnit;
    // "<unit>_<keywords>" of its latest request.
    std::string m_WaterfallConfig;
    // Every fill of the current climb, cached or not.
    AdList m_CachedAdList;

    // This strategy's own ad is up, which AdScreen cannot tell.
    bool m_IsOnScreen = false;
    DismissHandler m_OnDismissHandler;
    // The latest ad that paid.
    std::optional<ZorvAdInfo> m_CachedInterAdInfo;
};
} // namespace Zorvane
