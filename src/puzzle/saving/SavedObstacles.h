#pragma once

#include "engine/core/OrderedMap.h"
#include "puzzle/levels/LevelKinds.h"
#include "puzzle/model/CellData.h"

// The nine lists that hold the obstacles of the level in progress, for the current stage and mode. A list that is
// absent here has not been saved, and the level's record stands in for it.
struct SavedObstacles
{
    struct Ice
    {
        CellPos pos;
        int plies = 0;
        int extra = 0;
    };

    struct Flip
    {
        CellPos pos;
        FlipType kind = FlipType::None;
        int flips = 0;
    };

    struct FireFly
    {
        FireFlyType kind = FireFlyType::None;
        CellPos pos;
        // Since it landed.
        int steps = 0;
    };

    // Nothing if any list is outside its format. Positions are not checked against a board.
    static std::optional<SavedObstacles> Read();
    static void DropAll(int stageId, std::string_view modeSuffrix);

    static void WriteStones(const std::vector<CellPos>& stones);
    static void WriteIce(const OrderedMap<IceType, CellList>& ice);
    static void WriteFlips(const OrderedMap<FlipType, CellList>& flips);
    static void WriteGrass(const OrderedMap<GrassType, CellList>& grass);
    static void WriteFireFlyCounts(const OrderedMap<FireFlyType, int>& counts);
    static void WriteFireFlies(const std::vector<FireFly>& fireFlies);
    static void WriteWebs(const CellList& webs);
    static void WriteButterflies(const OrderedMap<ButterflyType, int>& counts);
    static void WriteTargetNumbers(const OrderedMap<int, int>& counts);

    std::optional<std::vector<CellPos>> stones;
    std::optional<OrderedMap<IceType, std::vector<Ice>>> ice;
    std::optional<std::vector<Flip>> flips;
    std::optional<OrderedMap<GrassType, std::vector<CellPos>>> grass;
    std::optional<OrderedMap<FireFlyType, int>> fireFlyCounts;
    std::vector<FireFly> fireFlies;
    std::vector<CellPos> webs;
    std::optional<OrderedMap<ButterflyType, int>> butterflies;
    OrderedMap<int, int> targetNumbers;
};
