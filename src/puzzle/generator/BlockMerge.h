#pragma once

#include "puzzle/levels/LevelTables.h"

// Lays a block of flower pots or of leaves over another of the same height. `hasMultiIceGrass` says that the level's
// grass brings a cover of its own, as ponds and bubbles do: then the block's ice makes room.
namespace BlockMerge
{
// A pot takes the place of all but a blank or a stone, and the block loses its slime slots.
void AddFlowerPots(LevelBlock& target, const LevelBlock& pots, bool hasMultiIceGrass);
// A leaf takes the place of ice, and lies only on a number that has no other cover.
void AddLeaves(LevelBlock& target, const LevelBlock& leaves, bool hasMultiIceGrass);
} // namespace BlockMerge
