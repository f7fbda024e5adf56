/*
 * Adapts SingleUnitAds to the app-open format, with one small handler for each mediation event
 * that InitializeAppOpenAds() connects. The loaded, failed, clicked and displayed handlers just
 * forward to inherited methods; the hidden and revenue handlers are defined apart.
 */
#pragma once

#include "sdk/ads/SingleUnitAds.h"

namespace Zorvane
{
// The ad that greets a player who comes back to the game.
class AppOpenAds : public SingleUnitAds
{
public:
    explicit AppOpenAds(const std::string& baseAdId);

    // Must run before the first show, as it connects the events and requests the first ad.
    void Start() override { InitializeAppOpenAds(); }
    bool IsAppOpenAdReady() const { return IsReady(); }
    bool ShowAppOpenAd(const std::string& placement, const ValueMap& customData, DismissHandler onDismissHandler);

private:
    void InitializeAppOpenAds();

    void OnAppOpenHiddenEvent(const MediatedAd& ad);
    void OnAppOpenRevenuePaidEvent(const MediatedAd& ad) const;
    void OnAppOpenLoadedEvent(const MediatedAd& ad) { OnLoaded(ad); }
    // The reason is only logged.
    void OnAppOpenLoadFailedEvent(const std::string& adUnitId, const MediationError& error)
    {
        OnLoadFailed(adUnitId, error, {});
    }
    void OnAppOpenClickedEvent(const MediatedAd& ad) const { LogEvent("ClickedEvent", ad); }
    void OnAppOpenDisplayedEvent(const MediatedAd& ad) { OnDisplayed(ad); }
    void OnAppOpenDisplayFailedEvent(const MediatedAd& ad, const MediationError& error) { OnDisplayFailed(ad, error); }
};
} // namespace Zorvane
