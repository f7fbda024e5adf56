#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "puzzle/levels/LevelTables.h"
#include "puzzle/levels/PlanetConfig.h"
#include "puzzle/model/CellKinds.h"

// Written as [line, column, plies].
struct IceItem
{
    CellPos pos;
    int plies = 0;

    bool operator==(const IceItem&) const = default;
};

// Written as [line, column, kind].
struct FlipItem
{
    CellPos pos;
    FlipType kind = FlipType::None;

    bool operator==(const FlipItem&) const = default;
};

// All there is to a level but its numbers: its size, where its obstacles lie, and its goals. It is stored as JSON
// (see LevelJson.h) from when it is generated until it is won or given up.
struct ArcadeLevel
{
    using IceMap = OrderedMap<IceType, std::vector<IceItem>>;

    // In preLayout, a cell that is dealt a number.
    static constexpr int DealtCell = 10;
    // No board is taller and no ice thicker, unless its saved form is damaged.
    static constexpr int MaxLines = 999;
    static constexpr int MaxIcePlies = 99;

    ArcadeLevel() = default;
    // Builds a level by stacking the blocks from the top.
    ArcadeLevel(int id, LevelType type, int line, int fireFlyCount, const std::vector<LevelBlock>& blocks,
                const GoalList& goals, const std::optional<IceConfig>& iceConfig);

    // Whether a board can be made from it: above all, there is a number for every cell that is to be dealt one.
    bool IsSound() const;
    // How many numbers are dealt.
    int DealtCount() const { return line * GameDefine::ColumnNum - useNum; }

    void AddFlipItem(CellPos pos, FlipType kind);
    void AddFlipToDic(FlipItem item);
    void AddIceItem(IceType kind, CellPos pos, int plies);
    // The water kinds come with their cover: a leaf, a lotus or a frog.
    void AddGrassItem(GrassType kind, CellPos pos);
    // Removes plain ice and direction ice only.
    void RemoveCommonIceItem(CellPos pos);
    void AddCollectType(CollectType category);

    // The level's index in its stage.
    int id = 0;
    LevelType type = LevelType::Guide;
    // How many lines it has.
    int line = 0;
    // By line and column: DealtCell, or the cell's own value, 0 for a blank.
    std::vector<std::vector<int>> preLayout;
    std::vector<CellPos> stoneList;
    // How many cells are not dealt a number, and which: line * 9 + column.
    int useNum = 0;
    std::vector<int> usePosList;
    IceMap icePosDic;
    std::vector<FlipItem> flipList;
    // The categories of its goals, in the order they are shown.
    std::vector<CollectType> collectTypeList;
    // How many fire flies of each kind to catch.
    OrderedMap<FireFlyType, int> fireFlyDic;
    OrderedMap<GrassType, std::vector<CellPos>> cellPosDic;
    OrderedMap<PlanetKind, std::vector<PlanetConfig>> planetDic;
    // How many cells of each target digit to take.
    OrderedMap<int, int> targetNumDic;
    OrderedMap<ButterflyType, int> butterflyDic;
    // The cells of flipList by kind: x is the line and y the column.
    OrderedMap<FlipType, std::vector<Vec2Int>> m_FlipDic;

    JSON_MEMBERS(id, type, line, preLayout, stoneList, useNum, usePosList, icePosDic, flipList, collectTypeList,
                 fireFlyDic, cellPosDic, planetDic, targetNumDic, butterflyDic, m_FlipDic)
};
