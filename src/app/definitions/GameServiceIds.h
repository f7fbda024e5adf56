#pragma once

#include "app/definitions/GameEnums.h"

// The ids of the game service's leaderboards, and of the counters that follow the economy.
class GameServiceIds
{
public:
    static std::string StarLeaderboard();
    static std::string NormalLeaderboard();
    static std::string HeroLeaderboard();

    // Coins are counted by what they bought, which is their `place`; a prop has one counter.
    static std::string SpendEvent(PropType kind, std::string_view place);
    // Income is counted by its ResourceType. Nothing for one that is not followed.
    static std::optional<std::string> SourceEvent(PropType kind, std::string_view type);
};
