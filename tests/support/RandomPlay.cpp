/*
 * Drives a level through its rules with random moves and checks that the level's own lists agree
 * with its cells. Begin sets up a new level and its fire flies, then each call of Move scrolls the
 * view, looks at the outcome and makes at most one move. The private methods choose targets with
 * the rules' own search calls, so that what they pass on is what those calls answered. FindFault
 * is independent of the player: it takes any level, changes nothing in it through its const
 * reference, and can be asked after each move.
 */
#include "support/RandomPlay.h"

#include "puzzle/model/Lists.h"

namespace
{
constexpr int RowsInView = 10;

enum Choice
{
    // The named choices take 0 to 6. A higher number matches no branch in Move and ends in
    // TakePair, which makes pairs by far the most common move.
    Hammer,
    Bomb,
    Rocket,
    PropCell,
    Undo,
    UndoAgain,
    Guide,
    // All the rest take a pair.
    ChoiceCount = 24,
};

bool IsTappableProp(const CellData* cell)
{
    // A prop under stone, ice or a web is left out, so TapProp is not given one that is still
    // covered.
    return cell->IsFindTypeProp() && !cell->IsStoneIceOrWeb();
}

CellList AllCells(const ArcadeCollectHistory& rules)
{
    // Taken cells are included, as the lines keep them. FindFault needs them to see whether a
    // taken cell still carries something.
    CellList cells;
    for (const auto& line : rules.m_LineList)
        Lists::Append(cells, line->Cells());
    return cells;
}

template <class Items>
bool IsAscending(const Items& items)
{
    // Looks for a neighbour that is not greater than the one before it. Equal neighbours count as
    // a fault too, so 1, 2, 2 fails, while an empty list passes.
    return std::ranges::adjacent_find(items, std::greater_equal()) == items.end();
}

// Whether a map lists every cell that has a kind, once, under that kind.
template <class Kind>
bool ListsExactly(const OrderedMap<Kind, CellList>& listed, const CellList& cells, Kind CellData::*kind)
{
    // Equal totals together with every carrier found under its kind leave no room for extras. With
    // three carriers, a listing that has them all and one of them twice counts four and fails.
    const CellList carriers = Lists::Where(cells, [&](const CellData* cell) { return cell->*kind != Kind::None; });
    return carriers.size() == Lists::Flatten(listed).size() && std::ranges::all_of(carriers, [&](CellData* cell) {
               return Lists::Contains(Lists::Lookup(listed, cell->*kind), cell);
           });
}

bool ShowsOpenLines(const ArcadeCollectHistory& rules)
{
    // Collected in the order of the line list, so the comparison fails on a wrong order as well as
    // on a missing or extra line.
    std::vector<int> open;
    for (const auto& line : rules.m_LineList)
    {
        if (!line->CheckIsFind())
            open.push_back(line->m_LineIndex);
    }
    return open == rules.m_ShowIndexList;
}

// A web that was restored on a taken cell is in play, but not listed.
bool ListsCellsInPlay(const ArcadeCollectHistory& rules, const CellList& cells)
{
    // The two halves cover both directions: what is listed must be in play, and a cell whose line
    // is still open must have an index in the list.
    return std::ranges::all_of(rules.m_UseCellDataList, &CellData::IsUseCell) &&
           std::ranges::all_of(cells, [&](const CellData* cell) {
               return !cell->IsLineNotFindCell() || rules.GetCellDataIndex(*cell) >= 0;
           });
}

bool KnowsFireFlies(const ArcadeCollectHistory& rules, const CellList& cells)
{
    OrderedMap<FireFlyType, CellList> perches;
    for (const auto& [kind, cell] : rules.m_FireFlyDic)
    {
        // A kind may be listed with no cell, which is no fault. One that has a cell needs that
        // cell untaken and some of its flies still to be collected.
        if (cell && (!cell->IsNotFind() || rules.GetRemainFireFlyCount(kind) <= 0))
            return false;
        if (cell)
            perches[kind] = {cell};
    }
    // There is at most one perch for a kind here, so two cells that carry the same kind fail, as
    // does a cell that the dictionary does not name.
    return ListsExactly(perches, cells, &CellData::m_FireFlyType);
}

// The search behind hints and failure, and the test behind a tap, are written apart.
bool FindsThePairsThatTapsAccept(const ArcadeCollectHistory& rules)
{
    const CellList numbers = Lists::Where(rules.m_UseCellDataList, &CellData::IsNotFindNum);
    if (numbers.empty())
        return true;

    // Only one number is tried in a call, which keeps the check cheap. Calls after many moves are
    // what cover the board.
    const CellData* cell = Random::Pick(numbers);
    const CellList accepted = Lists::Where(
        numbers, [&](const CellData* other) { return cell->CheckCanMerge(other) && rules.CheckIsNear(cell, other); });
    // The order in which partners are found does not matter, only that both sides name the same
    // cells.
    return std::ranges::is_permutation(accepted, rules.GetCellDataPairList(*cell));
}
} // namespace

void RandomPlay::Begin()
{
    Scroll();
    // A level that is being continued gets no second booster. The type is set first because the
    // reward call is not told it.
    if (m_Rules.m_IsFirstEnter)
    {
        m_Rules.SetBoostPropType(Random::Pick(EnumValues<BoostPropType>()));
        m_Rules.RewardBoostProp(m_InView);
    }
    BringFireFlies();
}

bool RandomPlay::Move()
{
    Scroll();
    // Asked before the move, so the move that wins or loses a level still returns true and the
    // next call reports the end. A revive uses up the whole call.
    switch (m_Rules.CheckOutcome())
    {
    case LevelOutcome::Complete: return false;
    case LevelOutcome::Failure:
        if (!m_Rules.CheckCanRevive())
            return false;
        m_Rules.GameRevive();
        BringFireFlies();
        return true;
    case LevelOutcome::Playing: break;
    }

    const CellList props = Lists::Where(m_Rules.m_UseCellDataList, IsTappableProp);
    // With no tappable prop on the board, PropCell falls through to TakePair instead of wasting
    // the move.
    const int choice = Random::Range(0, ChoiceCount);
    if (choice == Hammer || choice == Bomb)
        Strike(choice == Hammer);
    else if (choice == Rocket)
        m_Rules.UsePropTargetList(m_Rules.GetRocketCell(m_InView), false, m_InView);
    else if (choice == PropCell && !props.empty())
        TapProp(*Random::Pick(props));
    else if (choice == Undo || choice == UndoAgain)
        m_Rules.Undo();
    else if (choice == Guide)
        m_Rules.GetGuideCellList(Random::Pick(EnumValues<GuideType>()), m_InView);
    else
        TakePair();
    return true;
}

void RandomPlay::Scroll()
{
    const int top = Random::Range(0, m_Rules.GetUseLineCount());
    m_InView = {m_Rules.GetShowLineDataIndex(top), m_Rules.GetShowLineDataIndex(top + RowsInView - 1)};
}

void RandomPlay::BringFireFlies()
{
    for (const FireFlyType kind : Lists::Keys(m_Rules.m_RemainFireFlyDic))
    {
        // A kind that already sits on a cell is skipped, so calling this again after a revive only
        // fills the gaps.
        if (m_Rules.GetRemainFireFlyCount(kind) > 0 && !m_Rules.m_FireFlyDic[kind])
            m_Rules.GetNextFireFlyCell(kind, m_InView, true);
    }
}

void RandomPlay::TakePair()
{
    // Half of the searches ignore the view, so pairs that are scrolled out of sight get taken too.
    const std::optional<CellDataPair> pair =
        Random::Chance(0.5f) ? m_Rules.TryFindCellPair(m_InView) : m_Rules.TryFindCellPair();
    if (pair)
        m_Rules.FindCellPair(*pair->first, *pair->second, m_InView);
}

void RandomPlay::Strike(bool isHammer)
{
    // The random aim replaces only a default that exists. If there is none, null goes on to
    // GetHammerCell, and without a hammer the move passes with no effect.
    CellData* aim = m_Rules.GetHammerDefaultCell(m_InView);
    if (aim && Random::Chance(0.5f))
        aim = Random::Pick(m_Rules.m_UseCellDataList);
    if (const std::optional<HammerData> hammer = m_Rules.GetHammerCell(aim, isHammer))
        m_Rules.UseHammer(*hammer, m_InView);
}

void RandomPlay::TapProp(CellData& cell)
{
    // The kind and the cross's targets are read before UsePropCell, which gets the cell to change.
    // The other props look for their targets afterwards, on the board as it is once the prop is
    // used.
    const FindType prop = cell.m_FindType;
    CellList targets = prop == FindType::ElimCross ? m_Rules.GetElimCrossCell(cell).m_List : CellList();
    m_Rules.UsePropCell(cell, m_InView);

    if (prop == FindType::ObstacleBreak)
        targets = m_Rules.GetObstacleBreakCell(m_InView);
    else if (prop != FindType::ElimCross)
        targets = m_Rules.GetAirplaneCell(prop, m_InView).targets;
    m_Rules.UsePropTargetList(targets, prop == FindType::ObstacleBreak, m_InView);
}

std::optional<std::string> RandomPlay::FindFault(const ArcadeCollectHistory& rules)
{
    const CellList cells = AllCells(rules);
    // Copied in the list's own order and not sorted, since that order is what is being checked.
    std::vector<CellPos> readingOrder;
    for (const CellData* cell : rules.m_UseCellDataList)
        readingOrder.push_back(cell->m_Pos);
    const CellList stones =
        Lists::Where(cells, [](const CellData* cell) { return cell->m_StoneType == StoneType::Stone; });
    const auto hidesSomething = [](const CellData* cell) {
        return cell->m_IsFind && (cell->m_GrassType != GrassType::None || cell->m_IceType != IceType::None ||
                                  cell->m_FlipType != FlipType::None);
    };

    // All conditions are worked out before the first is looked at, so each check has to cope with
    // a level that breaks another. The order here decides which fault is named when several hold.
    // Stones are compared by number only.
    const std::pair<const char*, bool> invariants[] = {
        {"the cells in play are in reading order, each once", IsAscending(readingOrder)},
        {"the cells in play are listed, and no others", ListsCellsInPlay(rules, cells)},
        {"the lines shown are those not cleared, in order", ShowsOpenLines(rules)},
        {"the grass is listed", ListsExactly(rules.m_GrassDic, cells, &CellData::m_GrassType)},
        {"the ice is listed", ListsExactly(rules.m_IceDic, cells, &CellData::m_IceType)},
        {"the flips are listed", ListsExactly(rules.m_FlipCellDic, cells, &CellData::m_FlipType)},
        {"the stones are listed", stones.size() == rules.m_StonePosList.size()},
        {"the webs are listed",
         std::ranges::is_permutation(rules.m_GhostWebList, Lists::Where(cells, &CellData::m_IsGhostWeb))},
        {"the fire flies sit where they are listed", KnowsFireFlies(rules, cells)},
        {"no taken cell keeps grass, ice or a flip", std::ranges::none_of(cells, hidesSomething)},
        {"a cell's partners are those that a tap accepts", FindsThePairsThatTapsAccept(rules)},
    };
    for (const auto& [invariant, holds] : invariants)
    {
        if (!holds)
            return invariant;
    }
    return std::nullopt;
}
