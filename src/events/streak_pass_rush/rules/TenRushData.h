#pragma once

#include "events/streak_pass_rush/rules/TenRushFakeGamer.h"

// One season of the ten rush, as it is stored.
struct TenRushData
{
    static constexpr int SeasonDays = 3;
    static constexpr int MaxRivals = 99;

    // Local times in ticks; 0 without a season.
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool haveShownStart = false;
    int seasonNum = 0;
    std::vector<TenRushFakeGamer> playerList;

    // The season of the Monday-to-Sunday week that `now` is in, as yet without players.
    static TenRushData OfWeek(DateTime now);

    DateTime Start() const { return DateTime(startTime); }
    DateTime End() const { return DateTime(endTime); }
    bool IsSound() const;
    // Stores it.
    void UpdateSelf() const;

    JSON_MEMBERS(startTime, endTime, haveShownStart, seasonNum, playerList)
};
