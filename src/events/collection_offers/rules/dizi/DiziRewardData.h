#pragma once

#include "app/definitions/GameEnums.h"

// One step of the Dizi event's ladder. A timed reward is counted in seconds.
struct DiziRewardData
{
    int m_Level = 0;
    // Seconds of play from the step before.
    int m_Time = 0;
    RewardType m_RewardType = RewardType::Coin;
    int m_RewardCount = 0;
    // Unless these are empty, the reward is one pair drawn from them.
    std::vector<RewardType> m_RewardList;
    std::vector<int> m_RewardCountList;

    DiziRewardData(int id, int time, RewardType rewardType, int rewardCount)
        : m_Level(id), m_Time(time), m_RewardType(rewardType), m_RewardCount(rewardCount)
    {
    }
    DiziRewardData(int id, int time, std::vector<RewardType> rewardRandomList, std::vector<int> rewardCountList)
        : m_Level(id), m_Time(time), m_RewardList(std::move(rewardRandomList)),
          m_RewardCountList(std::move(rewardCountList))
    {
    }

    bool IsRandom() const { return !m_RewardList.empty(); }
};
