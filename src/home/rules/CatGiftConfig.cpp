/*
 * Draws a random gift for a cat's bag from the list that belongs to its level.
 */
#include "home/rules/CatGiftConfig.h"

#include "engine/core/Random.h"
#include "home/rules/RandomWeight.h"

#include <numeric>

namespace
{
using enum RewardType;

constexpr RewardInfo TwoHammers{Hammer, 2};
constexpr RewardInfo TwoUndos{Undo, 2};

constexpr RewardInfo LowGifts[] = {{Coin, 40}, {Coin, 50}, {Undo, 1}, {Hammer, 1}};
constexpr RewardInfo MiddleGifts[] = {TwoHammers, TwoUndos};
constexpr RewardInfo HighGifts[] = {{Boost, 2}, {Bomb, 1}, {Rocket, 1}};
constexpr std::span<const RewardInfo> GiftsByLevel[] = {LowGifts, MiddleGifts, HighGifts};
} // namespace

std::optional<RewardInfo> CatGiftConfig::GetRandomCatGiftReward(int level)
{
    // Levels count from 1 and the lists from 0, so level 3 reads index 2, while 0 and 4 give
    // nothing.
    if (level < 1 || level > std::ssize(GiftsByLevel))
        return std::nullopt;
    const std::span<const RewardInfo> gifts = GiftsByLevel[level - 1];
    // The draw works on positions in the list, not on gifts.
    std::vector<int> ids(gifts.size());
    std::iota(ids.begin(), ids.end(), 0);
    return gifts[RandomWeight(1).RandomExtract(&Random::Generator(), ids).front()];
}

std::optional<RewardInfo> CatGiftConfig::GetRewardAfter(PropType firstProp, int level)
{
    // The middle list has just two gifts, so ruling out the first bag's prop leaves one and needs
    // no draw.
    if (level == MiddleLevel && firstProp == PropType::Undo)
        return TwoHammers;
    if (level == MiddleLevel && firstProp == PropType::Hammer)
        return TwoUndos;
    return GetRandomCatGiftReward(level);
}
