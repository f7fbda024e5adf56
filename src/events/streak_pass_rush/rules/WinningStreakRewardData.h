#pragma once

#include "app/definitions/RewardInfo.h"

// One step of the winning streak's ladder. It gives either counts of props, or minutes of their free use.
struct WinningStreakRewardData
{
    int m_Id = 0;
    // Wins from the step below.
    int m_NeedCount = 0;
    std::vector<PropType> m_RewardType;
    // One of these two has an entry for each type; the other is empty.
    std::vector<int> m_RewardCount;
    std::vector<int> m_RewardLimitedTime;
    bool m_LimitTime = false;

    static WinningStreakRewardData CrerateCount(int id, int winningStreakCount, std::vector<PropType> rewardType,
                                                std::vector<int> rewardCount);
    static WinningStreakRewardData CrerateTime(int id, int winningStreakCount, std::vector<PropType> rewardType,
                                               std::vector<int> rewardLimitedTime);
};
