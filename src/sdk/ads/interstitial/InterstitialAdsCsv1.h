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
    void AskMediation() override;
    void OnHidden(const MediatedAd& ad) override;
    std::string FailReason(const MediationError& error) const override { return error.m_Message; }
    AdReport RevenueReport(const MediatedAd& ad) const override;
    void CloseIfForgotten();

    bool m_IsFirstLoad = true;
};
} // namespace Zorvane
