// The pair that a hint shows, and the cells that a guide points at. Nothing here changes the board.

#include "puzzle/rules/ArcadeCollectHistory.h"

#include "app/core/ExtensionMethodList.h"
#include "puzzle/model/Lists.h"

namespace
{
// The guide to planets needs a few numbers to show around one.
constexpr int FewestCellsAroundPlanet = 3;

// Looks at signs alone, and a diagonal sets two edges: {-1, 1} gives Above and Right.
int EdgesOf(CellPos offset)
{
    return (offset.line < 0 ? GuideCells::Above : 0) | (offset.line > 0 ? GuideCells::Below : 0) |
           (offset.column < 0 ? GuideCells::Left : 0) | (offset.column > 0 ? GuideCells::Right : 0);
}

GuideCells FrameAround(const ArcadeCollectHistory& rules, CellData& cell)
{
    const CellList around = rules.FindAroundCellList(cell.m_Pos);

    // The guide lists the neighbours that are not taken yet, but the edges below come from taken
    // ones too, so the frame keeps its shape as cells clear.
    GuideCells guide{&cell, Lists::Where(around, &CellData::IsNotFind)};
    for (const CellData* near : around)
        guide.edgeMask |= EdgesOf(near->m_Pos - cell.m_Pos);
    return guide;
}

bool HoldsPair(const ArcadeCollectHistory& rules, const CellList& cells)
{
    // Both tests are needed: the numbers must match, and the two cells must lie near each other.
    return Lists::FirstTwo(cells, [&](const CellData* a,
                                      const CellData* b) { return a->CheckCanMerge(b) && rules.CheckIsNear(a, b); })
        .has_value();
}

// `findPartner` returns a partner for a cell, or null. Useful cells in view are tried first, then
// those out of view. The partner itself need not be useful.
template <class FindPartner>
std::optional<CellDataPair> FindHint(const ArcadeCollectHistory& rules, LineRange inView, FindPartner findPartner)
{
    const CellList useful =
        Lists::Where(rules.m_UseCellDataList, [&](const CellData* cell) { return rules.IsPairCollect(cell); });

    for (CellList cells : {CellsWithin(inView, useful), CellsOutside(inView, useful)})
    {
        // Shuffles a copy, so that the same cell is not favoured each time and the rules' own list
        // keeps its order.
        ExtensionMethodList::Shuffle(cells);
        for (CellData* cell : cells)
        {
            if (CellData* partner = findPartner(*cell))
                return CellDataPair{cell, partner};
        }
    }
    // No useful cell has a partner, so this settles for a pair that serves no goal. Neither the
    // view nor `findPartner` is passed on, so the caller's link and merge types do not bind it.
    return rules.TryFindCellPair();
}
} // namespace

std::optional<CellDataPair> ArcadeCollectHistory::TryFindCellPair(LineRange inView) const
{
    return FindHint(*this, inView, [this](const CellData& cell) { return CheckCellDataPair(cell); });
}

std::optional<CellDataPair> ArcadeCollectHistory::TryFindCellPair(LinkType linkType, MergeType mergeType,
                                                                  LineRange inView) const
{
    return FindHint(*this, inView, [&](const CellData& cell) { return CheckCellDataPair(linkType, mergeType, cell); });
}

std::array<CellData*, 2> ArcadeCollectHistory::GetPlayMethodGuideCells(LinkType linkType, MergeType mergeType,
                                                                       LineRange inView) const
{
    // Without a hint both pointers are null, so callers must check them.
    const auto [first, second] = TryFindCellPair(linkType, mergeType, inView).value_or(CellDataPair());
    return {first, second};
}

GuideCells ArcadeCollectHistory::GetGuideCellList(GuideType guideType, LineRange inView) const
{
    if (guideType == GuideType::FireFly)
    {
        // The lookup gives null when no such fire fly has landed, and the guide is then empty.
        CellData* perch = Lists::Lookup(m_FireFlyDic, FireFlyType::Common);
        return perch && GetRemainFireFlyCount(FireFlyType::Common) != 0 ? FrameAround(*this, *perch) : GuideCells();
    }

    // From the middle of the view outwards, the lower line first.
    std::vector<int> lines = m_ShowIndexList;
    std::ranges::sort(lines, {},
                      [middle = inView.Middle()](int line) { return std::pair(std::abs(line - middle), -line); });

    CellData* cell = GetGuideCell(lines, guideType);
    return cell ? FrameAround(*this, *cell) : GuideCells();
}

// The player must be able to do at once what the guide asks.
CellData* ArcadeCollectHistory::GetGuideCell(const std::vector<int>& lineIndexes, GuideType guideType) const
{
    return Lists::FirstWhere(CellsFromCentre(lineIndexes), [&](CellData* cell) {
        if (!cell->CheckIsGuideTarget(guideType))
            return false;
        // Grass is collected by taking its own cell, so that cell needs a partner now.
        if (guideType == GuideType::Grass)
            return CheckCellDataPair(*cell) != nullptr;

        // Other targets are served from around them. At least three neighbours must still be open,
        // and two of those must make a pair.
        const CellList around = FrameAround(*this, *cell).cells;
        return std::ssize(around) >= FewestCellsAroundPlanet && HoldsPair(*this, around);
    });
}
