#pragma once

// Decides after which won levels the player is asked for a rating.
class RatePrompt
{
public:
    // To be asked once for each win. A yes may be recorded, and so put off the next.
    static bool TakeTurn();
};
