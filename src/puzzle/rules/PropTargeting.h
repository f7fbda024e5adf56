#pragma once

#include "puzzle/model/LineRange.h"
#include "puzzle/rules/Results.h"

#include <functional>

class ArcadeCollectHistory;

// Chooses the cells for the props that aim themselves. It looks for what serves a goal before anything else, and in
// view before out of it; in each line it looks from the centre outwards.
class PropTargeting
{
public:
    PropTargeting(const ArcadeCollectHistory& rules, LineRange inView);

    // The first cell that is worth hitting, or else the first that can be hit; null if there is none.
    CellData* GetCollectCell() const;
    // Up to so many cells, at random.
    CellList GetPropTargetList(int targetCount) const;
    // The same, but ice and stones are what is worth hitting.
    CellList GetObstacleTargetList(int targetCount) const;
    // The centre of the blast that collects the most, for a blast that reaches `loop` cells; null if there is none.
    CellData* GetRocketBombCell(int loop) const;

private:
    using Test = std::function<bool(const CellData*)>;

    void GetOrderLineList(LineRange inView);
    CellList AllCells() const;
    CellList DrawTargets(int targetCount, const Test& isWorthHitting) const;
    bool IsPropCollect(const CellData* cell) const;
    static bool IsObstacleBreakTarget(const CellData* cell);

    const ArcadeCollectHistory& m_Rules;
    // The cells of the lines in view, the middle line first, and those of the other lines, the nearest first.
    CellList m_InView;
    CellList m_OutOfView;
};
