/*
 * Answers lookups on two constant tables: the digits and reward of each level, and the size of its
 * icon. The digit counts are per level and not running totals, so finding a level means
 * subtracting them one after another. GetNumberCarnivalData runs that search for the amounts
 * before and after an addition and returns the levels in between.
 */
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"

#include "engine/core/Saturate.h"

#include <algorithm>

namespace
{
// Row i must hold level i + 1, because IndexOf turns a level straight into a position. A missing
// row would still compile and leave a last entry with Num 0, which counts as passed at once.
constexpr NumberCarnivalData Levels[NumberCarnivalConfig::MaxLevel] = {
    {1, 5, {.Coin = 30}},
    {2, 10, {.Hammer = 1}},
    {3, 20, {.BombLimit = 30}},
    {4, 80, {.DoubleLimit = 30}},
    {5, 20, {.Bomb = 1}},
    {6, 60, {.HammerLimit = 30}},
    {7, 120, {.Coin = 200}},
    {8, 100, {.DoubleLimit = 60}},
    {9, 80, {.Undo = 2}},
    {10, 160, {.Bomb = 1, .Hammer = 1, .Undo = 1, .Boost = 1, .Egg = true}},
    {11, 120, {.RocketLimit = 30}},
    {12, 160, {.DoubleLimit = 60}},
    {13, 200, {.Coin = 400}},
    {14, 80, {.BoostLimit = 60}},
    {15, 220, {.Hammer = 5}},
    {16, 160, {.DoubleLimit = 60}},
    {17, 100, {.HammerLimit = 60}},
    {18, 200, {.Rocket = 4}},
    {19, 300, {.Bomb = 5, .Hammer = 5, .Undo = 5, .Boost = 5, .Egg = true}},
    {20, 500, {.Coin = 5000}},
};

constexpr Vec2 IconSizes[NumberCarnivalConfig::MaxLevel] = {
    {116, 116}, {120, 100}, {120, 140}, {120, 120}, {120, 140}, {120, 100}, {120, 100},
    {120, 120}, {120, 120}, {120, 118}, {120, 120}, {120, 120}, {120, 86},  {120, 140},
    {120, 100}, {120, 120}, {120, 100}, {120, 140}, {120, 118}, {120, 86},
};

int IndexOf(int level)
{
    return std::clamp(level, 1, NumberCarnivalConfig::MaxLevel) - 1;
}
} // namespace

std::span<const NumberCarnivalData> NumberCarnivalConfig::NumberCarnivalDataArr()
{
    return Levels;
}

std::span<const Vec2> NumberCarnivalConfig::RewardIconSizeArr()
{
    return IconSizes;
}

// An amount of 18 uses up 5 and 10 and stops in level 3 with 3 left. Exactly 5 already gives level
// 2 with 0, as the test is strict. The table sums to 2695, and from there on the result is 21 with
// curAmount 500.
int NumberCarnivalConfig::GetNumberCarnivalLevel(int amount, int& curAmount)
{
    curAmount = amount;
    for (const NumberCarnivalData& level : Levels)
    {
        if (curAmount < level.Num)
            return level.Level;
        curAmount -= level.Num;
    }
    curAmount = GetLevelData(MaxLevel).Num;
    return MaxLevel + 1;
}

int NumberCarnivalConfig::GetNumberCarnivalLevel(int amount)
{
    int curAmount = 0;
    return GetNumberCarnivalLevel(amount, curAmount);
}

std::vector<NumberCarnivalData> NumberCarnivalConfig::GetNumberCarnivalData(int amount, int arcadeCount)
{
    std::vector<NumberCarnivalData> passed;
    const int reached = GetNumberCarnivalLevel(SaturatingAdd(amount, arcadeCount));
    // Going from 3 to 18 moves from level 1 to level 3, so levels 1 and 2 are returned; the level
    // reached is still open and is left out.
    for (int level = GetNumberCarnivalLevel(amount); level < reached; ++level)
        passed.push_back(GetLevelData(level));
    return passed;
}

const NumberCarnivalData& NumberCarnivalConfig::GetLevelData(int level)
{
    return Levels[IndexOf(level)];
}

Vec2 NumberCarnivalConfig::GetRewardIconSize(int level)
{
    return IconSizes[IndexOf(level)];
}
