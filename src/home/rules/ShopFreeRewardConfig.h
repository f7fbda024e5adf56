#pragma once

#include "app/definitions/RewardInfo.h"

// What the shop's free gift and video gift can hold.
class ShopFreeRewardConfig
{
public:
    static constexpr int FreeRewardInfoDataIDS[] = {1, 2, 3, 4, 5, 6};
    static constexpr int FreeRewardInfoDataWeight[] = {20, 20, 20, 20, 10, 10};
    static constexpr int ADRewardInfoDataIDS[] = {1, 2, 3, 4, 5, 6};

    // An id that the table lacks gives no coins.
    static RewardInfo GetRewardInfo(ShopFreeRewardType type, int id);
    // The free gift is drawn by weight, the video gift evenly.
    static RewardInfo Draw(ShopFreeRewardType type);
};
