#pragma once

#include "sdk/ads/rewarded/RewardedAdsCsv7.h"

namespace Zorvane
{
// As csv7, but it keeps more videos ready for players who watch more, and counts its stride from the price paid.
class RewardedAdsCsv8 : public RewardedAdsCsv7
{
public:
    RewardedAdsCsv8(AdUnit unit, FloorList floors) : RewardedAdsCsv7("csv8", std::move(unit), std::move(floors)) {}

private:
    int64_t CacheMax() const override;
    const AdConfigInfo* ClimbFloor(double ecpm, int64_t step) const override;
};
} // namespace Zorvane
