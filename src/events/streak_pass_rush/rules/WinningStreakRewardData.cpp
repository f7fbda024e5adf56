/*
 * Builds a ladder step in one of its two forms, so that m_LimitTime agrees with the list that is
 * filled.
 */
#include "events/streak_pass_rush/rules/WinningStreakRewardData.h"

WinningStreakRewardData WinningStreakRewardData::CrerateCount(int id, int winningStreakCount,
                                                              std::vector<PropType> rewardType,
                                                              std::vector<int> rewardCount)
{
    // The braces fill the fields in the order of their declaration, so swapping the two ints in
    // the struct would swap their values unnoticed.
    return {id, winningStreakCount, std::move(rewardType), std::move(rewardCount), {}, false};
}

WinningStreakRewardData WinningStreakRewardData::CrerateTime(int id, int winningStreakCount,
                                                             std::vector<PropType> rewardType,
                                                             std::vector<int> rewardLimitedTime)
{
    return {id, winningStreakCount, std::move(rewardType), {}, std::move(rewardLimitedTime), true};
}
