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
    if (CellData* worthHitting = Lists::FirstWhere(cells, [this](const CellData* cell) { return IsPropCollect(cell); }))
        return worthHitting;
    return Lists::FirstWhere(cells, &CellData::CanPropNotFindNum);
}

CellList PropTargeting::GetPropTargetList(int targetCount) const
{
    return DrawTargets(targetCount, [this](const CellData* cell) { return IsPropCollect(cell); });
}

CellList PropTargeting::GetObstacleTargetList(int targetCount) const
{
    return DrawTargets(targetCount, IsObstacleBreakTarget);
}

CellList PropTargeting::DrawTargets(int targetCount, const Test& isWorthHitting) const
{
    CellList targets;
    const auto drawFrom = [&](const CellList& cells, const Test& test) {
        CellList candidates = Lists::Without(Lists::Where(cells, test), targets);
        Lists::DrawUpTo(targetCount, candidates, targets);
    };

    drawFrom(m_InView, isWorthHitting);
    drawFrom(m_OutOfView, isWorthHitting);
    drawFrom(m_InView, &CellData::CanPropNotFindNum);
    drawFrom(m_OutOfView, &CellData::CanPropNotFindNum);
    return targets;
}

CellData* PropTargeting::GetRocketBombCell(int loop) const
{
    // In an edge column a third of the blast would be wasted.
    const CellList centres = Lists::Where(
        AllCells(), [](const CellData* cell) { return cell->m_Pos.column > 0 && cell->m_Pos.column < LastColumn; });
    const auto isPropCollect = [this](const CellData* cell) { return IsPropCollect(cell); };

    CellList best;
    int bestCount = 1;
    for (CellData* centre : centres)
    {
        const int count = std::ranges::count_if(m_Rules.FindAroundCellList(centre->m_Pos, loop, true), isPropCollect);
        if (count > bestCount)
        {
            best.clear();
            bestCount = count;
        }
        if (count == bestCount)
            best.push_back(centre);
    }

    if (best.empty())
        return Lists::FirstWhere(centres, &CellData::CanPropNotFindNum);
    // With only one cell to collect, it should be seen to be hit squarely.
    return bestCount == 1 ? Lists::Preferring(best, isPropCollect).front() : best.front();
}

bool PropTargeting::IsPropCollect(const CellData* cell) const
{
    return !cell->m_IsGhostWeb && m_Rules.CheckIsPropCollect(*cell);
}

bool PropTargeting::IsObstacleBreakTarget(const CellData* cell)
{
    return !cell->m_IsGhostWeb && (cell->IsIce() || cell->m_StoneType == StoneType::Stone);
}
