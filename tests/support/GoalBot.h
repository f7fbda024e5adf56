#pragma once

#include "puzzle/rules/ArcadeCollectHistory.h"

// Plays as an attentive person would: it takes what brings a goal nearer, and failing that digs towards one. It looks
// no move ahead, buys no prop and draws nothing at random. The levels are tuned by how often it wins.
class GoalBot
{
public:
    // The cells to tap next: the two of a pair, or one prop cell. None if the level is stuck.
    static CellList ChooseMove(const ArcadeCollectHistory& rules);

    // What the board does when play begins.
    static void BringFireFlies(ArcadeCollectHistory& rules);
    // Plays a new level to its end on the model alone, without booster or revive. True if it is won.
    static bool Play(ArcadeCollectHistory& rules);
};
