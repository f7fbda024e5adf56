#pragma once

#include "sdk/ads/rewarded/RewardedAdsCsv3.h"

namespace Zorvane
{
// Videos of the base unit alone: csv3 with no floor to reach for.
class RewardedAdsCsv1 : public RewardedAdsCsv3
{
public:
    explicit RewardedAdsCsv1(AdUnit unit) : RewardedAdsCsv3("csv1", std::move(unit)) {}

    bool IsRewardedAdReady() const { return IsBaseRewardedAdReady(); }
    bool IsRewardedAvailable() const override { return IsRewardedAdReady(); }
};
} // namespace Zorvane
