#pragma once

#include <string_view>

class CountdownLabel;
class Text;

// What the ten rush's screens do alike with the current season.
class TenRushSeason
{
public:
    // Loads the lobby or, for a player without a star to see there, the first level.
    static void Enter();
    static void ShowTitle(Text& label);
    static void ShowTimeLeft(CountdownLabel& label);
    // Sends that analytics event with the season's number.
    static void Report(std::string_view event);
};
