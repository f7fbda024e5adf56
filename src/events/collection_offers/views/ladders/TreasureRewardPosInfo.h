#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/core/Math.h"

// What one icon of a ladder row stands for, and where it is in the world.
struct TreasureRewardPosInfo
{
    std::vector<RewardInfo> RewardInfos;
    Vec2 Pos;
};
