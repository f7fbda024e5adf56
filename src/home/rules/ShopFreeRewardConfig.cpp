/*
 * Draws one shop gift in two steps: an id is drawn from the list for its kind, then looked up in
 * the reward table of that kind. Ids are row numbers from 1, so tables, ids and weights must
 * change together.
 */
#include "home/rules/ShopFreeRewardConfig.h"

#include "engine/core/Random.h"
#include "home/rules/RandomWeight.h"

namespace
{
using enum RewardType;

// The first four rows, all coins, weigh 20 each and the two props 10 each.
constexpr RewardInfo FreeRewards[] = {{Coin, 40}, {Coin, 45}, {Coin, 35}, {Coin, 50}, {Undo, 1}, {Hammer, 1}};
constexpr RewardInfo ADRewards[] = {{Boost, 1}, {Hammer, 1}, {Undo, 1}, {Bomb, 1}, {Coin, 55}, {Rocket, 1}};
} // namespace

RewardInfo ShopFreeRewardConfig::GetRewardInfo(ShopFreeRewardType type, int id)
{
    const std::span<const RewardInfo> table = type == ShopFreeRewardType::AD ? ADRewards : FreeRewards;
    return id >= 1 && id <= std::ssize(table) ? table[id - 1] : RewardInfo();
}

RewardInfo ShopFreeRewardConfig::Draw(ShopFreeRewardType type)
{
    const RandomWeight one(1);
    RandomGenerator* random = &Random::Generator();
    const std::vector<int> ids = type == ShopFreeRewardType::AD
                                     ? one.RandomExtract(random, ADRewardInfoDataIDS)
                                     : one.WeightRandomExtract(random, FreeRewardInfoDataIDS, FreeRewardInfoDataWeight);
    // This needs a drawn id, which holds as long as the id lists are not empty.
    return GetRewardInfo(type, ids.front());
}
