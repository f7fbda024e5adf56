// What the booster chosen before a level does to its board.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "puzzle/model/Lists.h"
#include "puzzle/rules/CrossTargeting.h"

namespace
{
// Props are worth more away from the top of the board.
constexpr int FirstPropLine = 3;
} // namespace

CellsByLine ArcadeCollectHistory::RewardBoostProp(LineRange inView)
{
    using namespace GameDefine;
    switch (m_BoostPropType)
    {
    case BoostPropType::FiveBreak: return GetBoostFiveBreak();
    case BoostPropType::Rocket: return GetBoostFindTypeProp(FindType::RocketBomb, Boost_RocketNum, inView);
    case BoostPropType::Airplane: return GetBoostFindTypeProp(FindType::Airplane, Boost_AirplaneNum, inView);
    case BoostPropType::ObstacleBreak:
        return GetBoostFindTypeProp(FindType::ObstacleBreak, Boost_ObstacleBreakNum, inView);
    case BoostPropType::ElimCross: return GetBoostFindTypeProp(FindType::ElimCross, Boost_ElimCrossNum, inView);
    case BoostPropType::None: break;
    }
    return {};
}

// The fives are shared out evenly among the other digits, without adding to a target.
CellsByLine ArcadeCollectHistory::GetBoostFiveBreak()
{
    CellsByLine fivesByLine;
    for (const auto& line : m_LineList)
    {
        fivesByLine[line->m_LineIndex] =
            Lists::Where(line->Cells(), [](const CellData* cell) { return cell->m_Value == Digits::Five; });
    }

    const std::vector<int> digits = Lists::Without(Digits::WithoutFive, Lists::Keys(m_TargetNumRemainDic));
    const CellList fives = Lists::InRandomOrder(Lists::Flatten(fivesByLine));
    for (size_t i = 0; i < fives.size() && !digits.empty(); ++i)
        fives[i]->SetValue(digits[i % digits.size()]);
    return fivesByLine;
}

CellsByLine ArcadeCollectHistory::GetBoostFindTypeProp(FindType findType, int num, LineRange inView)
{
    const CellList targets =
        Lists::Where(m_UseCellDataList, [this](const CellData* cell) { return IsBoostTarget(*cell); });
    CellList best = CellsWithin({std::max(inView.first, FirstPropLine), inView.last}, targets);
    CellList outOfView = CellsOutside(inView, targets);

    CellList chosen;
    Lists::DrawUpTo(num, best, chosen);
    Lists::DrawUpTo(num, outOfView, chosen);
    for (CellData* cell : chosen)
    {
        if (findType == FindType::ElimCross)
            SetElimCrossProp(*cell);
        else
            cell->SetFindType(findType);
    }
    return GroupByLine(chosen);
}

// A prop cell no longer counts as its number, so it must not use up a target digit.
bool ArcadeCollectHistory::IsBoostTarget(const CellData& cell) const
{
    return cell.CanPairNotFindNum() && cell.m_FlipType == FlipType::None && GetRemainTargetNum(cell.m_Value) == 0;
}

void ArcadeCollectHistory::SetElimCrossProp(CellData& cell) const
{
    cell.SetElimCross(CrossTargeting(*this, cell).ChooseDirection());
}
