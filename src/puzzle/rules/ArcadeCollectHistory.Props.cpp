// The hammer, the bomb, the rocket and the prop cells: what each hits, and what the hit does.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "puzzle/model/Lists.h"
#include "puzzle/rules/CrossTargeting.h"
#include "puzzle/rules/PropTargeting.h"

namespace
{
// How far a bomb reaches from the cell that it lands on.
constexpr int BlastReach = 1;

constexpr int RocketTargets = 4;
constexpr int AirplaneTargetCount = 1;
constexpr int ObstacleBreakTargets = 7;

bool IsHit(const CellData* cell)
{
    return cell->IsPropTarget(true);
}
} // namespace

CellData* ArcadeCollectHistory::GetHammerDefaultCell(LineRange inView) const
{
    return PropTargeting(*this, inView).GetCollectCell();
}

// The bomb searches one cell out and the hammer zero, so the same code serves both. A null cell
// gives an empty area and so no hammer at all. The size counts whole lines of the area before the
// hits are picked out, with the width taken from the line visited last.
std::optional<HammerData> ArcadeCollectHistory::GetHammerCell(CellData* cell, bool isHammer) const
{
    CellList area = cell ? FindAroundCellList(cell->m_Pos, isHammer ? 0 : BlastReach, true) : CellList();
    if (area.empty())
        return std::nullopt;
    // The strike starts at the bottom right corner.
    std::ranges::reverse(area);

    HammerData hammer{cell, area.front(), isHammer};
    for (const auto& [lineIndex, cells] : GroupByLine(area))
    {
        // A line without a hit still gets its entry, with an empty list, so the keys cover the
        // whole area.
        const CellList& hit = hammer.m_CheckCellDic[lineIndex] = Lists::Where(cells, IsHit);
        hammer.m_TargetCount += std::ssize(hit);
        hammer.m_Size = {hammer.m_Size.lines + 1, static_cast<int>(cells.size())};
    }
    return hammer;
}

TakeResult ArcadeCollectHistory::UseHammer(const HammerData& hammer, LineRange inView)
{
    const CellList hit = Lists::Where(Lists::Flatten(hammer.m_CheckCellDic), &CellData::CanPropNotFindNum);
    const CellList iced = Lists::Where(hit, &CellData::IsIce);
    const CellList taken = Lists::Without(hit, iced);
    // The step copies the cells before DoSelectCell runs, since UndoFindPair needs the values from
    // before a flip. Iced cells are left out of it: they only lose a ply, and that is not undone.
    Step step(StepType::Hammer, taken);

    // BreakIce takes one ply for each entry, and here an iced cell is entered once.
    TakeResult result = DoSelectCell(taken, GroupByLine(iced), inView, IsStep::Yes);
    RecordStep(std::move(step), taken, result);
    return result;
}

// The prop cell scores nothing and cannot be had back, but it breaks the ice around it as a pair's cell does.
TakeResult ArcadeCollectHistory::UsePropCell(CellData& propCell, LineRange inView)
{
    CellsByLine iceCellDic;
    CheckUnlockIce(propCell.m_Pos, iceCellDic);
    // IsStep::No keeps the open frogs from counting down.
    return DoSelectCell({&propCell}, std::move(iceCellDic), inView, IsStep::No);
}

CellList ArcadeCollectHistory::GetRocketCell(LineRange inView) const
{
    return PropTargeting(*this, inView).GetPropTargetList(RocketTargets);
}

AirplaneTargets ArcadeCollectHistory::GetAirplaneCell(FindType findType, LineRange inView) const
{
    const PropTargeting targeting(*this, inView);
    if (findType != FindType::RocketBomb)
    {
        const CellList targets = targeting.GetPropTargetList(AirplaneTargetCount);
        // With nothing to aim at, the first member is null and the list is empty.
        return {targets.empty() ? nullptr : targets.front(), targets};
    }

    CellData* centre = targeting.GetRocketBombCell(BlastReach);
    if (!centre)
        return {};
    // The centre is in the list only if it passes IsHit itself.
    return {centre, Lists::Where(FindAroundCellList(centre->m_Pos, BlastReach, true), IsHit)};
}

CellList ArcadeCollectHistory::GetObstacleBreakCell(LineRange inView) const
{
    return PropTargeting(*this, inView).GetObstacleTargetList(ObstacleBreakTargets);
}

ElimCrossData ArcadeCollectHistory::GetElimCrossCell(CellData& crossCell) const
{
    return CrossTargeting(*this, crossCell).GetElimCrossCell();
}

TakeResult ArcadeCollectHistory::UsePropTargetList(const CellList& targetCellList, bool breakStone, LineRange inView)
{
    CellList taken;
    CellsByLine iceCellDic;
    for (CellData* cell : targetCellList)
    {
        // The last test catches an iced cell that is targeted twice, whose plies would otherwise
        // be entered twice.
        if (cell->CheckIsPlanet() || (cell->IsStone() && !breakStone) || IsListed(iceCellDic, *cell))
            continue;
        // One entry for each ply makes BreakIce strip the cell in one go: with three plies it is
        // listed three times and ends with none.
        if (cell->IsIce())
            Lists::Append(iceCellDic[cell->m_Pos.line], CellList(cell->m_IcePly, cell));
        else
            taken.push_back(cell);
    }

    // A broken stone scores nothing, and does not come back.
    const CellList numbers = Lists::Where(taken, &CellData::IsNotFindNum);
    // DoSelectCell gets the stones too, but the step and the score see only the numbers. If
    // nothing but stones and ice was hit, the step is empty and RecordStep does not keep it.
    Step step(StepType::FindProp, numbers);

    TakeResult result = DoSelectCell(taken, std::move(iceCellDic), inView, IsStep::Yes);
    RecordStep(std::move(step), numbers, result);
    return result;
}
