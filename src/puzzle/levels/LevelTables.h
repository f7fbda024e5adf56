#pragma once

#include "engine/core/Json.h"
#include "puzzle/levels/LevelKinds.h"

#include <map>

// The records that levels are generated from. To read or write them as JSON, include LevelJson.h.

using GoalList = std::vector<GoalType>;

// A row of "Prefab/stage", or all of "Prefab/rushstage".
struct ArcadeStage
{
    int id = 0;
    // From each start level on, the levels take these goal lists in turn.
    std::map<int, std::vector<GoalList>> goalConfig;
    // The first level in which each obstacle appears.
    std::map<ObstacleType, int> obstacleConfig;
    // The goals that the stage list shows.
    GoalList goalList;

    JSON_MEMBERS(id, goalConfig, obstacleConfig, goalList)
};

// What a block makes of one of its cells. A cell that it does not name holds a plain number.
enum class BlockCellKind
{
    Blank,
    // A letter box in a level with butterflies.
    Stone,
    // Of the kind that the level's goals give its column.
    Grass,
    PlanetSlot,
    Ice,
    InfiniteFlip,
    LeafIce,
    FlowerPot,
    DirectionIce,
};

// Written as [column, line, kind].
struct BlockCell
{
    int column = 0;
    // Within the block.
    int line = 0;
    BlockCellKind kind = BlockCellKind::Blank;

    bool operator==(const BlockCell&) const = default;
};

// "Level/level_{id}": a hand-made piece of a board, a few lines tall. A level is a stack of them.
struct LevelBlock
{
    int id = 0;
    // Its height.
    int line = 0;
    int difficulty = 0;
    std::vector<BlockType> typeList;
    std::vector<BlockCell> cellList;

    JSON_MEMBERS(id, line, difficulty, typeList, cellList)
};

// A row of "Prefab/block_config": what a block holds, so that it can be chosen without being read.
struct BlockConfig
{
    // Negative for the plain blocks that go at the ends of a level and between the others.
    int id = 0;
    // Lines.
    int l = 0;
    // Cells of stone, grass, ice, slime slots, leaf ice and flower pots.
    int s = 0;
    int g = 0;
    int i = 0;
    int e = 0;
    int f = 0;
    int w = 0;

    JSON_MEMBERS(id, l, s, g, i, e, f, w)
};

// A row of "Prefab/ice_config": how thick the ice is in a range of levels, from min up to but without max.
struct IceConfig
{
    int minLevel = 0;
    int maxLevel = 0;
    // The range in Hero mode.
    int hardMinLevel = 0;
    int hardMaxLevel = 0;
    // Plies, by column.
    std::vector<int> layers;

    JSON_MEMBERS(minLevel, maxLevel, hardMinLevel, hardMaxLevel, layers)
};
