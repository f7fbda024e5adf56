#pragma once

#include "app/core/Singleton.h"

#include <string_view>

// The game's way to the game service: sign-in, the cloud copy, leaderboards and counters.
class DataSyncManager : public Singleton<DataSyncManager>
{
public:
    static constexpr auto EVENT_AUTHENTICATED = "EVENT_AUTHENTICATED";

    // Does nothing unless the player is signed in.
    void PostScoreForLeaderboard(int score, std::string_view leaderboardId);
    void ReportEvent(std::string_view eventId, int step);
};
