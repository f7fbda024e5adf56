#pragma once

#include "engine/core/Json.h"

// One row of the ten rush's leaderboard. With its defaults it is a blank row.
struct LeadBoardData
{
    int score = -1;
    // From 1.
    int rank = -1;
    std::string name;
    std::string photo = "000";
    std::string photoFrame = "000";
    bool isCurrentPlayer = false;

    bool IsBlank() const { return rank < 0; }

    JSON_MEMBERS(score, rank, name, photo, photoFrame, isCurrentPlayer)
};
