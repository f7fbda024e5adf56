/*
 * Adapts the mediation's interstitial events to the load and show handling of SingleUnitAds,
 * adding a pre-bid before the first request and a check for closes that were never announced.
 */
#pragma once

#include "sdk/ads/SingleUnitAds.h"

namespace Zorvane
{
// Interstitials of the base unit alone, straight from the mediation.
class InterstitialAdsCsv1 : public SingleUnitAds
{
public:
    explicit InterstitialAdsCsv1(AdUnit unit);

    void Start() override;
    bool IsInterstitialAdReady() const { return IsReady(); }
    bool ShowInterstitialAd(const std::string& placement, const ValueMap& customData, DismissHandler onDismissHandler,
                            float delay);

private:
    void InitializeInterstitialAds();
    // Puts the pre-bid in front of the first request; later ones go straight to the base class.
    void AskMediation() override;

    void OnInterstitialLoadedEvent(const MediatedAd& ad) { OnLoaded(ad); }
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const MediationError& error);
    void OnInterstitialDisplayedEvent(const MediatedAd& ad) { OnDisplayed(ad); }
    void OnInterstitialDisplayFailedEvent(const MediatedAd& ad, const MediationError& error)
    {
        OnDisplayFailed(ad, error);
    }
    void OnInterstitialClickedEvent(const MediatedAd& ad) const { LogEvent("ClickedEvent", ad); }
    void OnInterstitialHiddenEvent(const MediatedAd& ad);
    void OnInterstitialRevenuePaidEvent(const MediatedAd& ad) const;
    void CloseIfForgotten();

    // Cleared by the first request that has an Amazon slot. Without a slot it is never read.
    bool m_IsFirstLoad = true;
};
} // namespace Zorvane
