/*
 * Decides whether two cells are linked closely enough to be paired, and searches the board for
 * such pairs. CheckIsNear tests two given cells with HasLink, while TryFindCellPair goes the other
 * way and asks LinkedCells for the candidates around each cell that has a value. A link type
 * stands for itself and all the simpler ones, which LinksUpTo supplies to both paths. Three
 * measures of place are in use: stored positions, shown lines, and the index in m_UseCellDataList,
 * so check which one a link needs before changing it.
 */
#include "puzzle/rules/History.h"

#include "puzzle/model/Lists.h"

#include <span>

namespace
{
constexpr CellPos Left{0, -1};
constexpr CellPos Right{0, 1};
constexpr CellPos Up{-1, 0};
constexpr CellPos Down{1, 0};
constexpr std::array Diagonals = {Up + Left, Up + Right, Down + Left, Down + Right};

// The simplest first.
constexpr std::array Links = {LinkType::NearHorizontal, LinkType::NearVertical, LinkType::NearFreedom,
                              LinkType::LinkHorizontal, LinkType::LinkFreedom,  LinkType::BridgeStepLine,
                              LinkType::Freedom};

std::span<const LinkType> LinksUpTo(LinkType linkType)
{
    // A binary search, so Links must stay sorted by enum value. The given type is included:
    // NearFreedom yields the first three.
    return {Links.begin(), std::ranges::upper_bound(Links, linkType)};
}
} // namespace

bool History::CheckIsConnect(const CellData& a, const CellData& b) const
{
    if (a.IsStoneIceOrWeb() || b.IsStoneIceOrWeb())
        return false;
    // The braces matter: this form of minmax returns values, while the one with two arguments
    // would return references to temporaries that are already gone.
    const auto [low, high] = std::minmax({GetCellDataIndex(a), GetCellDataIndex(b)});
    if (low < 0 || low == high)
        return false;

    const auto isClear = [this](int from, int to) {
        const auto first = m_UseCellDataList.begin();
        return std::ranges::none_of(first + from, first + to, &CellData::IsUsePairCell);
    };
    // Either way round will do. For indexes 3 and 6 the direct way needs 4 and 5 clear; the other
    // needs everything after 6 and everything before 3. Neighbours leave an empty range, which
    // counts as clear.
    return isClear(low + 1, high) || (isClear(high + 1, std::ssize(m_UseCellDataList)) && isClear(0, low));
}

// Measured in shown lines, since that is how the player sees the board.
bool History::CheckIsDiagonalNear(const CellData& a, const CellData& b) const
{
    if (a.IsStoneIceOrWeb() || b.IsStoneIceOrWeb())
        return false;
    const CellPos from{GetLineShowIndex(a.m_Pos.line), a.m_Pos.column};
    const CellPos to{GetLineShowIndex(b.m_Pos.line), b.m_Pos.column};
    const CellPos offset = to - from;
    // Equal spans make the line a true diagonal, and also let the unit steps below arrive exactly
    // at `to`. From (2, 1) to (5, 4) they check (3, 2) and (4, 3).
    if (std::abs(offset.line) != std::abs(offset.column))
        return false;

    for (CellPos shown = from + offset.Unit(); shown != to; shown = shown + offset.Unit())
    {
        if (GetUsePairCell({GetShowLineDataIndex(shown.line), shown.column}))
            return false;
    }
    return true;
}

CellList History::GetAroundList(const CellData& cell, bool hasCommon, bool hasDiagonal) const
{
    CellList seen;
    const auto see = [&](CellData* blocker) {
        // Stone, ice and webs that stop a look are dropped here, not looked past, so they hide
        // what lies behind them. Duplicates arise when, say, both ways round the ring end at the
        // same cell.
        if (blocker && !blocker->IsStoneIceOrWeb() && !Lists::Contains(seen, blocker))
            seen.push_back(blocker);
    };

    if (hasCommon)
    {
        // The ring also finds the neighbours in the cell's own line.
        see(LookAlongRing(cell, -1));
        see(LookAlongRing(cell, 1));
        see(LookAcross(cell, Up));
        see(LookAcross(cell, Down));
    }
    if (hasDiagonal)
    {
        for (const CellPos diagonal : Diagonals)
            see(LookAcross(cell, diagonal));
    }
    return seen;
}

CellData* History::LookAcross(const CellData& cell, CellPos step) const
{
    CellPos shown = CellPos{GetLineShowIndex(cell.m_Pos.line), cell.m_Pos.column} + step;
    // The walk ends at the first shown place that has no cell, which is how it stops at the
    // board's edge.
    for (; CellData* other = GetShownCell(shown.line, shown.column); shown = shown + step)
    {
        if (other->IsUsePairCell())
            return other;
    }
    return nullptr;
}

CellData* History::LookAlongRing(const CellData& cell, int step) const
{
    const int place = GetCellDataIndex(cell);
    const int count = std::ssize(m_UseCellDataList);
    for (int distance = 1; place >= 0 && distance < count; ++distance)
    {
        // Adding `count` keeps the index from going negative on the way back: place 1 of 10, three
        // steps back, gives 8. As `distance` stays below `count`, the walk never returns to the
        // cell itself.
        CellData* other = m_UseCellDataList[(place + count + step * distance) % count];
        if (other->IsUsePairCell())
            return other;
    }
    return nullptr;
}

bool History::CheckIsNear(const CellData* a, const CellData* b, LinkType linkType) const
{
    if (!a || !b || a == b)
        return false;
    return std::ranges::any_of(LinksUpTo(linkType), [&](LinkType link) { return HasLink(*a, *b, link); });
}

bool History::HasLink(const CellData& a, const CellData& b, LinkType link) const
{
    const CellPos offset = b.m_Pos - a.m_Pos;
    switch (link)
    {
    case LinkType::NearHorizontal: return offset == Left || offset == Right;
    case LinkType::NearVertical: return offset == Up || offset == Down;
    case LinkType::NearFreedom: return CheckIsDiagonalNear(a, b);
    case LinkType::LinkHorizontal: return offset.line == 0 && IsClearBetween(a.m_Pos, b.m_Pos);
    case LinkType::LinkFreedom: return offset.column == 0 && IsClearBetween(a.m_Pos, b.m_Pos);
    // The links in reading order are tested by listing the cells linked to `a`. Nulls in that list
    // do no harm, since `b` is a real cell.
    default: return Lists::Contains(LinkedCells(a, link), &b);
    }
}

// Null stands for a side on which there is no such cell.
CellList History::LinkedCells(const CellData& cell, LinkType link) const
{
    const int place = GetCellDataIndex(cell);
    const bool isFirst = place == 0;
    const bool isLast = place == std::ssize(m_UseCellDataList) - 1;
    CellData* const before = place < 0 ? nullptr : GetCellData(place - 1);
    CellData* const after = place < 0 ? nullptr : GetCellData(place + 1);

    switch (link)
    {
    case LinkType::NearHorizontal: return {GetUsePairCell(cell.m_Pos + Left), GetUsePairCell(cell.m_Pos + Right)};
    case LinkType::NearVertical: return {GetUsePairCell(cell.m_Pos + Up), GetUsePairCell(cell.m_Pos + Down)};
    case LinkType::NearFreedom: return GetAroundList(cell, false, true);
    case LinkType::LinkHorizontal: return {LookAcross(cell, Left), LookAcross(cell, Right)};
    case LinkType::LinkFreedom: return {LookAcross(cell, Up), LookAcross(cell, Down)};
    // BridgeStepLine joins neighbours in reading order and leaves out the step beyond either end.
    // Freedom is just that step: the last cell asks for the place after it, and the first for
    // place -1.
    case LinkType::BridgeStepLine: return {isFirst ? nullptr : before, isLast ? nullptr : after};
    case LinkType::Freedom: return {isLast ? after : nullptr, isFirst ? before : nullptr};
    case LinkType::None: break;
    }
    return {};
}

CellData* History::CheckCellDataPair(LinkType linkType, MergeType mergeType, const CellData& cell) const
{
    for (const LinkType link : LinksUpTo(linkType))
    {
        // The links along the reading order are taught last, when both ways to merge are known.
        const MergeType merge = link >= LinkType::BridgeStepLine ? MergeType::Freedom : mergeType;
        // LinkedCells can hold nulls and they are passed on as they are, so CheckCanMerge has to
        // accept one.
        const auto merges = [&](const CellData* other) { return cell.CheckCanMerge(other, merge); };
        if (CellData* partner = Lists::FirstWhere(LinkedCells(cell, link), merges))
            return partner;
    }
    return nullptr;
}

std::optional<CellDataPair> History::TryFindCellPair(LinkType linkType, MergeType mergeType) const
{
    // The first cell with a partner wins, even if a later cell has one by a simpler link; links
    // are ranked only within one cell.
    for (CellData* cell : Lists::Where(m_UseCellDataList, &CellData::HasValue))
    {
        if (CellData* partner = CheckCellDataPair(linkType, mergeType, *cell))
            return CellDataPair{cell, partner};
    }
    return std::nullopt;
}
