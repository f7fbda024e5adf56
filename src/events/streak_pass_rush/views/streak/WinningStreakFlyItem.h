#pragma once

#include "events/streak_pass_rush/views/streak/WinningStreakToastItem.h"

// A claimed reward that rises, fades and is gone.
class WinningStreakFlyItem : public WinningStreakToastItem
{
public:
    void PlayFlyAni(Vec2 worldStart, const RewardInfo& reward);
};
