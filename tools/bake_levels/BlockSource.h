#pragma once

#include "puzzle/levels/LevelTables.h"

// The blocks of a file, still without their ids: many drawn as text in a ".blocks" file, or the one record of a file
// that the block editor wrote.
std::vector<LevelBlock> ReadBlocks(const std::string& path);

// The block's row in the block table.
BlockConfig SummaryOf(const LevelBlock& block);
