/*
 * Answers whether a step's reward was claimed and whether a record's values are plausible,
 * measured against the ladder in WinningStreakManager.
 */
#include "events/streak_pass_rush/rules/WinningStreakData.h"

#include "events/streak_pass_rush/rules/WinningStreakManager.h"

#include <algorithm>

bool WinningStreakData::IsClaimed(int id) const
{
    return std::ranges::count(m_ClaimIdList, id) > 0;
}

bool WinningStreakData::IsSound() const
{
    const std::map<int, int> winsByStep = WinningStreakManager::Instance().CalculateNeedCount();
    // The last running total is the whole ladder, 51 wins. The ladder must be built by now, as an
    // empty map has no last entry.
    const int allWins = winsByStep.rbegin()->second;
    const auto isWinCount = [allWins](int wins) { return wins >= 0 && wins <= allWins; };

    // The step index may equal the number of steps, which is how a completed ladder is stored. An
    // empty enum name means the state holds no known value.
    return m_StartTime != DateTime::MinValue() && !EnumName(m_State).empty() && m_WinningStreakIndex >= 0 &&
           m_WinningStreakIndex <= std::ssize(winsByStep) && isWinCount(m_WinningStreakCount) &&
           isWinCount(m_LastTimeWinningStreakCount) && isWinCount(m_AllWinningCount);
}
