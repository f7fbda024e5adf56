/*
 * Plays a level greedily on the rules alone. Play first brings in the fire flies, then asks
 * ChooseMove for the pair of highest worth and takes it, until the level is won, no pair is
 * offered or the move limit is reached. A pair's worth is the sum of what its two cells collect
 * themselves and what lies beside them.
 */
#include "support/GoalBot.h"

#include "puzzle/model/Lists.h"

namespace
{
constexpr int RowsInView = 11;
// Infinite flips can pair with each other for ever.
constexpr int MostMoves = 1000;

// What taking a cell is worth: for itself, and for each cell beside it that holds something to collect.
constexpr int GoalWorth = 100;
constexpr int ThawWorth = 30;
constexpr int DigWorth = 6;
constexpr int AnyIceWorth = 2;
// A flip cell stays where it is, so taking it opens no way.
constexpr int EndlessFlipCost = 3;

bool HoldsGoal(const ArcadeCollectHistory& rules, const CellData& cell)
{
    return cell.IsNotFind() && (cell.m_GrassType != GrassType::None || cell.m_FireFlyType != FireFlyType::None ||
                                cell.m_FlipType == FlipType::Floor || rules.GetRemainTargetNum(cell.m_Value) > 0 ||
                                rules.GetRemainTargetIceNum(cell.m_IceType) > 0);
}

// Ice over a goal is worth most, a goal without such ice less, and ice over nothing wanted least.
// Direction ice does not count as thawing.
int WorthBeside(const ArcadeCollectHistory& rules, const CellData& near)
{
    const bool thaws = near.IsIce() && near.m_IceType != IceType::DirectionIce;
    if (HoldsGoal(rules, near))
        return thaws ? ThawWorth : DigWorth;
    return thaws ? AnyIceWorth : 0;
}

// A cell that collects by itself, beside one iced goal and one open goal, is worth 100 + 30 + 6 =
// 136, or 133 if it is an infinite flip.
int WorthOf(const ArcadeCollectHistory& rules, const CellData& cell)
{
    int worth = rules.IsPairCollect(&cell) ? GoalWorth : 0;
    for (const CellData* near : rules.FindAroundCellList(cell.m_Pos))
        worth += WorthBeside(rules, *near);
    return cell.m_FlipType == FlipType::Infinite ? worth - EndlessFlipCost : worth;
}

LineRange ViewAround(const ArcadeCollectHistory& rules, int lineIndex)
{
    // The lower bound of 0 keeps the clamp's range valid on boards shorter than the view. With 30
    // lines the last top is 19, so a line shown at 15 gives a top of 10, and one at 3 gives 0.
    const int lastTop = std::max(rules.GetUseLineCount() - RowsInView, 0);
    const int top = std::clamp(rules.GetLineShowIndex(lineIndex) - RowsInView / 2, 0, lastTop);
    return {rules.GetShowLineDataIndex(top), rules.GetShowLineDataIndex(top + RowsInView - 1)};
}
} // namespace

CellList GoalBot::ChooseMove(const ArcadeCollectHistory& rules)
{
    CellList best;
    int bestWorth = 0;
    for (CellData* cell : rules.m_UseCellDataList)
    {
        // A free prop is returned at once, even if a good pair has already been found.
        if (cell->IsFindTypeProp() && !cell->IsStoneIceOrWeb())
            return {cell};

        for (CellData* partner : rules.GetCellDataPairList(*cell))
        {
            // Each pair is met from both ends.
            if (partner->m_Pos < cell->m_Pos)
                continue;
            const int worth = WorthOf(rules, *cell) + WorthOf(rules, *partner);
            // The first pair is accepted whatever its worth, since two infinite flips with nothing
            // beside them come to -6. On a tie the earlier pair stays.
            if (best.empty() || worth > bestWorth)
            {
                best = {cell, partner};
                bestWorth = worth;
            }
        }
    }
    return best;
}

void GoalBot::BringFireFlies(ArcadeCollectHistory& rules)
{
    for (const FireFlyType kind : Lists::Keys(rules.m_RemainFireFlyDic))
        rules.GetNextFireFlyCell(kind, ViewAround(rules, 0), true);
}

bool GoalBot::Play(ArcadeCollectHistory& rules)
{
    BringFireFlies(rules);
    for (int move = 0; move < MostMoves && !rules.CheckGameComplete(); ++move)
    {
        const CellList pair = ChooseMove(rules);
        // Both a stuck board and a lone prop cell end the play here.
        if (pair.size() < 2)
            break;
        rules.FindCellPair(*pair[0], *pair[1], ViewAround(rules, pair[0]->m_Pos.line));
    }
    return rules.CheckGameComplete();
}
