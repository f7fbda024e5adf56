#pragma once

#include "app/core/Singleton.h"

// The rules of the free rewards: the daily sign-in, video props and gifts found in pairs.
class RewardPropController : public Singleton<RewardPropController>
{
public:
    // Lets the next level of the current stage make each of its offers again.
    void ClearLevelHistory();
};
