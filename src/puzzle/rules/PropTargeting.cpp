/*
 * Picks the cells that props should hit. The constructor sorts the shown lines into those in view,
 * from the middle outwards, and those out of view, nearest first, and turns both into cell lists.
 * The pickers go through these lists in order, so an earlier cell wins among equals, or draw from
 * them group by group. The lists are made once, so a new object is needed after the board or the
 * view changes, and the rules must outlive it.
 */
#include "puzzle/rules/PropTargeting.h"

#include "puzzle/model/Lists.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

PropTargeting::PropTargeting(const ArcadeCollectHistory& rules, LineRange inView) : m_Rules(rules)
{
    GetOrderLineList(inView);
}

void PropTargeting::GetOrderLineList(LineRange inView)
{
    const std::vector<int>& shown = m_Rules.m_ShowIndexList;
    std::vector<int> above = Lists::Where(shown, [&](int line) { return line < inView.first; });
    std::vector<int> visible = Lists::Where(shown, [&](int line) { return inView.Contains(line); });
    std::vector<int> below = Lists::Where(shown, [&](int line) { return line >= inView.first && line > inView.last; });

    std::vector<int> goodSortList;
    while (!visible.empty())
        goodSortList.push_back(Lists::TakeAt(visible, (visible.size() - 1) / 2));

    std::vector<int> remainSortList;
    // The two sides take turns, starting next to the view: with 5 to 7 in view, the order is 4, 8,
    // 3, 9. When one side runs out, the other goes on alone.
    while (!above.empty() || !below.empty())
    {
        if (!above.empty())
            remainSortList.push_back(Lists::TakeAt(above, above.size() - 1));
        if (!below.empty())
            remainSortList.push_back(Lists::TakeAt(below, 0));
    }

    m_InView = m_Rules.CellsFromCentre(goodSortList);
    m_OutOfView = m_Rules.CellsFromCentre(remainSortList);
}

CellList PropTargeting::AllCells() const
{
    CellList cells = m_InView;
    Lists::Append(cells, m_OutOfView);
    return cells;
}

CellData* PropTargeting::GetCollectCell() const
{
    const CellList cells = AllCells();
    // A cell worth collecting wins even out of view; a plain number is the fallback only when
    // there is none.
    if (CellData* worthHitting = Lists::FirstWhere(cells, [this](const CellData* cell) { return IsPropCollect(cell); }))
        return worthHitting;
    return GetPropDefaultCell(cells);
}

CellList PropTargeting::GetPropTargetList(int targetCount) const
{
    return DrawTargets(targetCount, GetAirplaneTargetList(m_InView), GetAirplaneTargetList(m_OutOfView));
}

CellList PropTargeting::GetObstacleTargetList(int targetCount) const
{
    return DrawTargets(targetCount, GetObstacleTarget(m_InView), GetObstacleTarget(m_OutOfView));
}

CellList PropTargeting::GetAirplaneTargetList(const CellList& cells) const
{
    return Lists::Where(cells, [this](const CellData* cell) { return IsPropCollect(cell); });
}

CellList PropTargeting::GetObstacleTarget(const CellList& cells)
{
    return Lists::Where(cells, IsObstacleBreakTarget);
}

CellList PropTargeting::DrawTargets(int targetCount, const CellList& bestInView, const CellList& bestOutOfView) const
{
    CellList targets;
    const auto drawFrom = [&](const CellList& cells) {
        // The groups overlap, as a cell worth collecting may also pass the plain number test
        // below, so cells already drawn are taken out first.
        CellList candidates = Lists::Without(cells, targets);
        Lists::DrawUpTo(targetCount, candidates, targets);
    };

    // The order of these calls is the ranking: the best cells in view, the best out of view, then
    // other numbers in the same order. If all four run dry, the list stays shorter than asked.
    drawFrom(bestInView);
    drawFrom(bestOutOfView);
    drawFrom(Lists::Where(m_InView, &CellData::CanPropNotFindNum));
    drawFrom(Lists::Where(m_OutOfView, &CellData::CanPropNotFindNum));
    return targets;
}

CellData* PropTargeting::GetRocketBombCell(int loop) const
{
    // In an edge column a third of the blast would be wasted.
    const CellList centres = Lists::Where(
        AllCells(), [](const CellData* cell) { return cell->m_Pos.column > 0 && cell->m_Pos.column < LastColumn; });

    const std::map<int, CellList> centresByCount = GetRocketBombTargetList(loop, centres);
    if (centresByCount.empty())
        return GetPropDefaultCell(centres);

    // The map is sorted by count, so its last entry holds the centres that collect the most. With
    // counts 1, 2 and 2, the two centres under 2 remain and the first of them is taken.
    const auto& [count, best] = *centresByCount.rbegin();
    if (count > 1)
        return best.front();
    // With only one cell to collect, it should be seen to be hit squarely.
    return Lists::Preferring(best, [this](const CellData* cell) { return IsPropCollect(cell); }).front();
}

std::map<int, CellList> PropTargeting::GetRocketBombTargetList(int loop, const CellList& centres) const
{
    std::map<int, CellList> centresByCount;
    for (CellData* centre : centres)
    {
        const CellList collected = GetAirplaneTargetList(m_Rules.FindAroundCellList(centre->m_Pos, loop, true));
        // Centres that would collect nothing are left out, so an empty map tells the caller to
        // fall back on a plain number.
        if (!collected.empty())
            centresByCount[std::ssize(collected)].push_back(centre);
    }
    return centresByCount;
}

CellData* PropTargeting::GetPropDefaultCell(const CellList& cells)
{
    return Lists::FirstWhere(cells, &CellData::CanPropNotFindNum);
}

bool PropTargeting::IsPropCollect(const CellData* cell) const
{
    return !cell->m_IsGhostWeb && m_Rules.CheckIsPropCollect(*cell);
}

bool PropTargeting::IsObstacleBreakTarget(const CellData* cell)
{
    // Only this one stone type counts; the cover that a PlanetBody lays on its cells is another
    // and does not make them targets.
    return !cell->m_IsGhostWeb && (cell->IsIce() || cell->m_StoneType == StoneType::Stone);
}
