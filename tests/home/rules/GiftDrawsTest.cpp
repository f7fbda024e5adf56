/*
 * Checks the draws behind the gifts: the general weighted draw without repeats, the shop's free
 * and video gifts, and the cat's bags. Random results are tested by what holds for any draw, or by
 * wide limits over many draws from a fixed seed.
 */
#include "engine/core/Random.h"
#include "home/rules/CatGiftConfig.h"
#include "home/rules/RandomWeight.h"
#include "home/rules/ShopFreeRewardConfig.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomWeight, TheLaterRowWinsATieAndNoRowIsDrawnTwice)
{
    const int ids[] = {1, 2, 3};
    const int noWeights[] = {0, 0, 0};
    RandomGenerator random(1);
    // With equal weights the order is decided by the tie rule alone, so 3 comes before 2.
    EXPECT_EQ(RandomWeight(2).WeightRandomExtract(&random, ids, noWeights), (std::vector{3, 2}));
    // Asking for five out of three gives each one once, in some order, and no repeats to fill the
    // gap.
    EXPECT_TRUE(std::ranges::is_permutation(RandomWeight(5).RandomExtract(&random, ids), ids));
    EXPECT_TRUE(RandomWeight(1).RandomExtract(nullptr, ids).empty());
}

TEST(ShopFreeRewardConfig, TheFreeGiftIsNearlyAlwaysCoinsAndTheVideoGiftAnything)
{
    Random::Seed(1);
    int freeProps = 0;
    std::set<RewardType> videoKinds;
    for (int draw = 0; draw < 2000; ++draw)
    {
        freeProps += ShopFreeRewardConfig::Draw(ShopFreeRewardType::Free).m_RewardType != RewardType::Coin;
        videoKinds.insert(ShopFreeRewardConfig::Draw(ShopFreeRewardType::AD).m_RewardType);
    }
    // About one in fifty, where a draw in proportion to the weights would give one in five.
    EXPECT_GT(freeProps, 10);
    EXPECT_LT(freeProps, 100);
    EXPECT_EQ(videoKinds.size(), 6u);
}

TEST(CatGiftConfig, TheSecondBagNeverRepeatsTheFirstProp)
{
    for (int draw = 0; draw < 20; ++draw)
    {
        // In the second bag the first prop is ruled out, so after Undo the Hammer is certain, and
        // the other way round.
        EXPECT_EQ(CatGiftConfig::GetRewardAfter(PropType::Undo, 2), (RewardInfo{RewardType::Hammer, 2}));
        EXPECT_EQ(CatGiftConfig::GetRewardAfter(PropType::Hammer, 2), (RewardInfo{RewardType::Undo, 2}));
    }
    // Bags 0 and 4 do not exist and give no reward.
    EXPECT_FALSE(CatGiftConfig::GetRandomCatGiftReward(0));
    EXPECT_FALSE(CatGiftConfig::GetRandomCatGiftReward(4));
}
