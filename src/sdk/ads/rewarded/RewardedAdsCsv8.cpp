/*
 * Replaces two choices of the csv7 climb: how many ready ads end it, and which floor comes next,
 * counted over the floors above the price alone.
 */
#include "sdk/ads/rewarded/RewardedAdsCsv8.h"

#include "sdk/core/EventManager.h"

namespace Zorvane
{
int64_t RewardedAdsCsv8::CacheMax() const
{
    return EventManager::RewardedAdsCacheMax();
}

const AdConfigInfo* RewardedAdsCsv8::ClimbFloor(double ecpm, int64_t step) const
{
    int64_t floorsAbove = 0;
    for (auto floor = m_AdsInfoList.rbegin(); floor != m_AdsInfoList.rend(); ++floor)
        if (floor->ecpm > ecpm && ++floorsAbove >= step && IsAdIdAvaliable(floor->aid))
            return &*floor;
    return nullptr;
}
} // namespace Zorvane
