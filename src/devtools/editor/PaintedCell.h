#pragma once

#include "puzzle/levels/LevelTables.h"

// What the editor paints with, in the order of its drop-down.
NAMED_ENUM(ItemType, None, Null, Planet, Special, Stone, Ice, Floor, Leaf, Box);

// A cell of the block that is being drawn.
struct PaintedCell
{
    bool Has(ItemType kind) const { return type == kind || type2 == kind; }
    // A third kind replaces the second.
    void Add(ItemType kind) { (type == ItemType::None ? type : type2) = kind; }

    ItemType type = ItemType::None;
    ItemType type2 = ItemType::None;
    // Kinds that the block's file has here and the editor does not know. They are saved again as they are.
    std::vector<BlockCellKind> m_Foreign;
};

// The cells of a block, line by line from the top.
std::vector<PaintedCell> CellsOf(const LevelBlock& block);

// Replaces the block's lines, cells and types by what has been painted. Of two kinds on a cell the second counts only
// for grass under ice.
void DrawInto(LevelBlock& block, const std::vector<PaintedCell>& cells);
