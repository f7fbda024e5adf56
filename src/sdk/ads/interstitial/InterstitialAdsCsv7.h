#pragma once

#include "sdk/ads/interstitial/InterstitialAds.h"

namespace Zorvane
{
// The plain waterfall, and the default. It falls back on the base unit whenever it has no floor to start from.
class InterstitialAdsCsv7 : public InterstitialAds
{
public:
    InterstitialAdsCsv7(AdUnit unit, FloorList floors) : InterstitialAds("csv7", std::move(unit), std::move(floors)) {}

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    bool ShouldRequest() const override;
    void OnWaterfallFailed() override;
};
} // namespace Zorvane
