#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

NAMED_ENUM(WinningStreakState, InProgress, TimeEnd, Finish);

// One week's winning streak, as it is stored.
struct WinningStreakData
{
    // The midnight that began the week's Monday.
    DateTime m_StartTime;
    WinningStreakState m_State = WinningStreakState::InProgress;
    // How many steps are reached, which is also the id of the one being climbed.
    int m_WinningStreakIndex = 0;
    // Wins towards that step.
    int m_WinningStreakCount = 0;
    // What the last loss took back, kept for a revive.
    int m_LastTimeWinningStreakCount = 0;
    // Wins from the foot of the ladder.
    int m_AllWinningCount = 0;
    std::vector<int> m_ClaimIdList;
    // The unclaimed rewards have been set aside.
    bool m_SetLastIds = false;
    // The ladder is complete, and no level-complete screen has shown that yet.
    bool m_CanPlayResultChangeAni = false;

    bool IsClaimed(int id) const;
    bool IsSound() const;

    JSON_MEMBERS(m_StartTime, m_State, m_WinningStreakIndex, m_WinningStreakCount, m_LastTimeWinningStreakCount,
                 m_AllWinningCount, m_ClaimIdList, m_SetLastIds, m_CanPlayResultChangeAni)
};
