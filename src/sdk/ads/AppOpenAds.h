#pragma once

#include "sdk/ads/SingleUnitAds.h"

namespace Zorvane
{
// The ad that greets a player who comes back to the game.
class AppOpenAds : public SingleUnitAds
{
public:
    explicit AppOpenAds(const std::string& baseAdId);

    bool IsAppOpenAdReady() const { return IsReady(); }
    bool ShowAppOpenAd(const std::string& placement, const ValueMap& customData, DismissHandler onDismissHandler);

private:
    void OnHidden(const MediatedAd& ad) override;
    std::string FailReason(const MediationError&) const override { return {}; }
    AdReport RevenueReport(const MediatedAd& ad) const override;
};
} // namespace Zorvane
