#pragma once

#include "puzzle/model/CellsByLine.h"

// What the rules hand back for the board to show. The pointers are good for as long as the level is; a view that
// keeps one for later keeps it as a Ref.

class PlanetBody;

enum class LevelOutcome
{
    Playing,
    Complete,
    Failure,
};

// All that a pair or a prop has done to the board.
struct TakeResult
{
    int addScore = 0;
    // The cells taken. Flip cells are listed too, though they stay open.
    CellsByLine findCellDic;
    // The cells whose ice changed, once for every ply they were to lose.
    CellsByLine iceCellDic;
    // The bodies beside a taken cell, collected or not.
    std::vector<PlanetBody*> planetList;
    // The lines cleared.
    std::vector<int> findLineList;
    // Whether grass, a target number or a fire fly was collected, or a body fed.
    bool hasCollect = false;
};

// Where an airplane or a rocket bomb flies to, if anywhere, and what it hits there.
struct AirplaneTargets
{
    CellData* centerData = nullptr;
    CellList targets;
};

// The bonus for what is left on the board of a level that is won.
struct CompleteSweep
{
    // The cells in view, in the groups that vanish together.
    std::vector<CellList> groups;
    // Seconds from one group to the next.
    float interval = 0.1f;
    // All the cells swept, in view or not.
    int remainNum = 0;
    int addScore = 0;
};

// A cell that a guide points at, and the open cells around it that the guide frames.
struct GuideCells
{
    // The sides on which the board goes on beyond the cell.
    enum Edge
    {
        Right = 1,
        Above = 2,
        Left = 4,
        Below = 8,
    };

    CellData* guideCell = nullptr;
    CellList cells;
    int edgeMask = 0;
};
