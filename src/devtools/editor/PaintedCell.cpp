/*
 * Converts between a saved block and the flat list of cells that the editor paints. CellsOf
 * spreads the block's cells over the grid, and DrawInto builds lines, types and cells again from
 * it. Both look kinds up in one table, so a kind comes back as it was saved, and those without a
 * row travel along in m_Foreign.
 */
#include "devtools/editor/PaintedCell.h"

#include "app/definitions/GameDefine.h"

#include <algorithm>

namespace
{
// How a paint kind is saved. Leaves and boxes have each other's number in the two lists.
struct SavedKind
{
    ItemType m_Paint;
    BlockCellKind m_Cell;
    BlockType m_Type;
};

// The table is searched by paint kind when saving and by cell kind when loading, so a value may
// appear only once in either column. None has no row, which is how AddKind skips unpainted cells.
constexpr SavedKind SavedKinds[] = {
    {ItemType::Null, BlockCellKind::Blank, BlockType::Null},
    {ItemType::Stone, BlockCellKind::Stone, BlockType::Stone},
    {ItemType::Special, BlockCellKind::Grass, BlockType::Special},
    {ItemType::Planet, BlockCellKind::PlanetSlot, BlockType::Planet},
    {ItemType::Ice, BlockCellKind::Ice, BlockType::Ice},
    {ItemType::Floor, BlockCellKind::InfiniteFlip, BlockType::Floor},
    {ItemType::Leaf, BlockCellKind::LeafIce, BlockType::Leaf},
    {ItemType::Box, BlockCellKind::FlowerPot, BlockType::SlimeWeak},
};

void AddKind(LevelBlock& block, int column, int line, ItemType paint)
{
    const auto saved = std::ranges::find(SavedKinds, paint, &SavedKind::m_Paint);
    if (saved == std::end(SavedKinds))
        return;
    block.cellList.push_back({column, line, saved->m_Cell});
    if (std::ranges::count(block.typeList, saved->m_Type) == 0)
        block.typeList.push_back(saved->m_Type);
}
} // namespace

std::vector<PaintedCell> CellsOf(const LevelBlock& block)
{
    std::vector<PaintedCell> cells(block.line * GameDefine::ColumnNum);
    for (const auto& [column, line, kind] : block.cellList)
    {
        PaintedCell& cell = cells.at(column + line * GameDefine::ColumnNum);
        const auto saved = std::ranges::find(SavedKinds, kind, &SavedKind::m_Cell);
        if (saved != std::end(SavedKinds))
            cell.Add(saved->m_Paint);
        else
            cell.m_Foreign.push_back(kind);
    }
    return cells;
}

void DrawInto(LevelBlock& block, const std::vector<PaintedCell>& cells)
{
    block.line = static_cast<int>(cells.size()) / GameDefine::ColumnNum;
    block.typeList.clear();
    block.cellList.clear();

    int index = 0;
    for (const PaintedCell& cell : cells)
    {
        const int column = index % GameDefine::ColumnNum;
        // The index moves on here, so the column has to be worked out before.
        const int line = index++ / GameDefine::ColumnNum;
        AddKind(block, column, line, cell.type);
        // Either order of painting counts: the first kind is saved above and the second here.
        // Stone under ice saves only the kind painted first.
        if (cell.Has(ItemType::Special) && cell.Has(ItemType::Ice))
        {
            AddKind(block, column, line, cell.type2);
            // A difficulty of 0 becomes 1 and a 3 stays 3. Wiping the ice later does not lower it
            // again.
            block.difficulty = std::max(block.difficulty, 1);
        }
        for (const BlockCellKind kind : cell.m_Foreign)
            block.cellList.push_back({column, line, kind});
    }
}
