#pragma once

#include "puzzle/model/LineRange.h"
#include "puzzle/rules/Results.h"

#include <map>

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
    void GetOrderLineList(LineRange inView);
    CellList AllCells() const;

    // Those of the cells that serve a goal, and those that are ice or stones.
    CellList GetAirplaneTargetList(const CellList& cells) const;
    static CellList GetObstacleTarget(const CellList& cells);
    // Draws from the cells that are worth hitting, and makes up the count with plain numbers.
    CellList DrawTargets(int targetCount, const CellList& bestInView, const CellList& bestOutOfView) const;
    // The centres whose blast collects anything, by how many cells it collects.
    std::map<int, CellList> GetRocketBombTargetList(int loop, const CellList& centres) const;
    // The first that can be hit at all, or null.
    static CellData* GetPropDefaultCell(const CellList& cells);

    bool IsPropCollect(const CellData* cell) const;
    static bool IsObstacleBreakTarget(const CellData* cell);

    const ArcadeCollectHistory& m_Rules;
    // The cells of the lines in view, the middle line first, and those of the other lines, the nearest first.
    CellList m_InView;
    CellList m_OutOfView;
};
