/*
 * Weighs how a cross should lie, and lists what it hits. ChooseDirection scores the straight and
 * the diagonal pair of lines; GetElimCrossCell starts from the direction that the cell carries and
 * gathers the targets on that line and on the one a quarter turn away. Both go through CellsAlong,
 * which leaves out the cross cell itself. The constructor fixes the cell's shown line and column,
 * so an object must not be kept across a change to them.
 */
#include "puzzle/rules/CrossTargeting.h"

#include "puzzle/model/Lists.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
// Lines up and down that a cross hits, and that are weighed when it is placed.
constexpr int HitReach = 5;
constexpr int WeighedReach = 4;

constexpr int QuarterTurn = ElimCrossData::DirectionCount / 4;
} // namespace

CrossTargeting::CrossTargeting(const ArcadeCollectHistory& rules, CellData& cell)
    : m_Rules(rules), m_Cell(cell), m_ShowIndex(rules.GetLineShowIndex(cell.m_Pos.line)), m_Column(cell.m_Pos.column)
{
}

int CrossTargeting::ChooseDirection() const
{
    const Score straight = ScoreShape(Horizontal, Vertical);
    const Score diagonal = ScoreShape(Rising, Falling);
    const bool collects = straight.collectNum > 0 || diagonal.collectNum > 0;
    // Collecting outranks hitting: with 1 against 0 to collect and 2 against 9 to hit, the
    // straight shape still leads by 1. Equal collecting counts above zero are a tie, whatever the
    // targets.
    const int straightLead =
        collects ? straight.collectNum - diagonal.collectNum : straight.targetNum - diagonal.targetNum;
    if (straightLead == 0)
        return Random::Range(0, ElimCrossData::DirectionCount);

    // Any number of quarter turns hits the same cells, and varies the picture.
    const int turn = Random::Range(0, ElimCrossData::DirectionCount / QuarterTurn) * QuarterTurn;
    return turn + (straightLead > 0 ? Horizontal : Rising);
}

CrossTargeting::Score CrossTargeting::ScoreShape(Axis first, Axis second) const
{
    Score score;
    for (const Axis axis : {first, second})
    {
        for (const CellData* cell : CellsAlong(axis, WeighedReach))
        {
            // One cross already lying along either line voids the score of the whole shape, not
            // just of that line.
            if (ElimLineTest(*cell, axis, score))
                return {};
        }
    }
    return score;
}

bool CrossTargeting::ElimLineTest(const CellData& cell, int direction, Score& score) const
{
    const bool collects = m_Rules.CheckIsPropCollect(cell);
    score.collectNum += collects;
    // A cell that collects counts as a target even where IsPropTarget denies it, so targetNum is
    // never below collectNum.
    score.targetNum += collects || cell.IsPropTarget(false);
    return cell.IsElimCrossDirection(direction);
}

ElimCrossData CrossTargeting::GetElimCrossCell() const
{
    const int direction = m_Cell.ElimCrossDirection() % ElimCrossData::DirectionCount;
    return {m_Cell, HitAlong(direction), HitAlong((direction + QuarterTurn) % ElimCrossData::DirectionCount)};
}

ElimCrossData::LineData CrossTargeting::HitAlong(int direction) const
{
    // Directions half a turn apart share a line: 6 becomes 2, which is Vertical.
    const Axis axis = static_cast<Axis>(direction % AxisCount);
    const CellList cells = CellsAlong(axis, HitReach);
    const auto isHit = [](const CellData* cell) { return cell->IsPropTarget(true); };
    return {direction, LengthAlong(axis, cells), Lists::Where(cells, isHit)};
}

// The longer of the line's two arms, but for the falling diagonal both together.
int CrossTargeting::LengthAlong(Axis axis, const CellList& cells) const
{
    const int count = std::ssize(cells);
    if (axis == Falling)
        return count;

    // With 3 cells before the cross and 5 after it, the result is 5.
    const int firstArm =
        std::ranges::count_if(cells, [this](const CellData* cell) { return cell->m_Pos < m_Cell.m_Pos; });
    return std::max(firstArm, count - firstArm);
}

CellList CrossTargeting::CellsAlong(Axis axis, int verticalReach) const
{
    switch (axis)
    {
    case Horizontal: return GetElimForwardList();
    case Rising: return GetElimForwardUpList();
    case Vertical: return GetElimUpList(verticalReach);
    default: return GetElimBackUpList();
    }
}

CellList CrossTargeting::CellsAcross(int rowsPerColumn) const
{
    CellList cells;
    for (int column = 0; column <= LastColumn; ++column)
    {
        CellData* cell = m_Rules.GetShownCell(m_ShowIndex + rowsPerColumn * (column - m_Column), column);
        if (cell && cell != &m_Cell)
            cells.push_back(cell);
    }
    return cells;
}

CellList CrossTargeting::GetElimUpList(int reach) const
{
    const LineRange window = GetElimLineVerticalRange(reach);

    CellList cells;
    for (int showIndex = window.first; showIndex <= window.last; ++showIndex)
    {
        if (showIndex != m_ShowIndex)
            cells.push_back(m_Rules.GetShownCell(showIndex, m_Column));
    }
    return cells;
}

LineRange CrossTargeting::GetElimLineVerticalRange(int wantNum) const
{
    const int lastShown = m_Rules.GetUseLineCount() - 1;
    const int first = std::max(std::min(m_ShowIndex - wantNum, lastShown - 2 * wantNum), 0);
    return {first, std::min(first + 2 * wantNum, lastShown)};
}
