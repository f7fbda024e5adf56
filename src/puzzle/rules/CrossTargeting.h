#pragma once

#include "puzzle/model/ElimCrossData.h"
#include "puzzle/model/LineRange.h"

class ArcadeCollectHistory;

// The lines through a cross cell: which way the cross should lie, and what it then hits. Lines are those that the
// player sees, so they run through shown lines.
class CrossTargeting
{
public:
    CrossTargeting(const ArcadeCollectHistory& rules, CellData& cell);

    // The shape that collects more, or else hits more, unless another cross already covers one of its lines.
    int ChooseDirection() const;
    ElimCrossData GetElimCrossCell() const;

private:
    // A line's place among the four is its direction, up to half a turn.
    enum Axis
    {
        Horizontal,
        Rising,
        Vertical,
        Falling,
        AxisCount,
    };

    // What a shape would do; the greater the better.
    struct Score
    {
        int collectNum = 0;
        int targetNum = 0;
    };

    // The other cells of a line, in order.
    CellList CellsAlong(Axis axis, int verticalReach) const;
    CellList GetElimForwardList() const { return CellsAcross(0); }
    CellList GetElimForwardUpList() const { return CellsAcross(-1); }
    CellList GetElimBackUpList() const { return CellsAcross(1); }
    CellList GetElimUpList(int reach) const;
    // A line from the left edge to the right one, which drops by so many shown lines with each column.
    CellList CellsAcross(int rowsPerColumn) const;
    // The show indexes that the vertical line covers: `wantNum` each way, shifted where the board ends sooner.
    LineRange GetElimLineVerticalRange(int wantNum) const;
    ElimCrossData::LineData HitAlong(int direction) const;
    int LengthAlong(Axis axis, const CellList& cells) const;
    Score ScoreShape(Axis first, Axis second) const;
    // Adds a cell to a shape's score. True if it is a cross of that shape.
    bool ElimLineTest(const CellData& cell, int direction, Score& score) const;

    const ArcadeCollectHistory& m_Rules;
    CellData& m_Cell;
    int m_ShowIndex;
    int m_Column;
};
