#pragma once

#include "engine/core/Math.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalData.h"

#include <span>

// The number carnival's reward table.
class NumberCarnivalConfig
{
public:
    static constexpr int MaxLevel = 20;

    // Both in level order.
    static std::span<const NumberCarnivalData> NumberCarnivalDataArr();
    static std::span<const Vec2> RewardIconSizeArr();

    // The level that an amount of digits has reached, and how many of them lie within it. When all are passed:
    // MaxLevel + 1, and the whole of the last level.
    static int GetNumberCarnivalLevel(int amount, int& curAmount);
    static int GetNumberCarnivalLevel(int amount);
    // The levels that are passed when `arcadeCount` digits are added to `amount`.
    static std::vector<NumberCarnivalData> GetNumberCarnivalData(int amount, int arcadeCount);

    // For both, a level outside the table counts as the nearest one in it.
    static const NumberCarnivalData& GetLevelData(int level);
    static Vec2 GetRewardIconSize(int level);
};
