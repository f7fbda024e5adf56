#pragma once

#include "app/core/Singleton.h"

// The ten rush: a weekend tournament against simulated players.
class TournamentController : public Singleton<TournamentController>
{
public:
    // While this holds, the game mode is TenRush.
    bool IsInTenRushMode() const { return m_IsInTenRushMode; }
    void SetIsInTenRushMode(bool isInRun) { m_IsInTenRushMode = isInRun; }

    // Takes the stars of the run so far.
    void ReportScore(int score);
    // Ends the run at that level.
    void GameLose(int lastLevel);

private:
    bool m_IsInTenRushMode = false;
};
