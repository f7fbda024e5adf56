#pragma once

#include "puzzle/levels/LevelTables.h"

// The tables and blocks that levels are generated from (see docs/levels.md), each read when it is first needed.
// One that is missing or damaged is a content error, and reads as empty.
class LevelLibrary
{
public:
    static constexpr auto StagePath = "Prefab/stage";
    static constexpr auto RushStagePath = "Prefab/rushstage";
    static constexpr auto BlockTablePath = "Prefab/block_config";
    static constexpr auto BlockPath = "Level/level_{0}";
    static constexpr auto IceTablePath = "Prefab/ice_config";
    static constexpr auto DirectionIceTablePath = "Prefab/directionice_config";

    // The block table starts with the special rows that frame every level: those of 1, 2 and 3 lines.
    static constexpr int FrameRowCount = 3;

    static const std::vector<ArcadeStage>& Stages();
    static const ArcadeStage& RushStage();
    // Whatever the file holds, the frame rows are there and every row has a height.
    static const std::vector<BlockConfig>& BlockTable();
    static const LevelBlock& Block(int id);
    static const std::vector<IceConfig>& IceTable();
    // Sets of columns in which a block's ice becomes direction ice.
    static const std::vector<std::vector<int>>& DirectionIceTable();
};
