#pragma once

#include "app/definitions/ResourceType.h"
#include "app/definitions/RewardInfo.h"

// Turns a row of a reward table into goods.
class RewardUtils
{
public:
    // The last three go to PlayerDataModule::AddProp. The double reward is not granted here.
    static void AddProps(RewardType rewardType, int count, std::string_view type, std::string_view place,
                         bool isUpdateNum = true);
};
