#pragma once

#include "app/definitions/RewardInfo.h"

// The look of a bag.
NAMED_ENUM(CatGiftType, Meow, Purr, Mew);

// What the cats' bags hold. The first that is opened has level 1, the last level 3.
class CatGiftConfig
{
public:
    static constexpr int MiddleLevel = 2;

    // Nothing for any other level.
    static std::optional<RewardInfo> GetRandomCatGiftReward(int level);
    // The same, but the second bag never repeats the prop of the first.
    static std::optional<RewardInfo> GetRewardAfter(PropType firstProp, int level);
};
