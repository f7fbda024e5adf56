#pragma once

#include "puzzle/levels/ArcadeLevel.h"

#include <set>

// Fills in an empty level record from its goals and its blocks. ArcadeLevel's constructor runs it.
class LevelBuilder
{
public:
    LevelBuilder(ArcadeLevel& level, const GoalList& goals, const std::optional<IceConfig>& iceConfig);

    void Build(int fireFlyCount, const std::vector<LevelBlock>& blocks);

private:
    using Places = std::set<CellPos>;

    void AddGoal(GoalType goal);
    void AddTargetNumber();
    void ShareFireFlies(int count);

    void StackBlock(const LevelBlock& block);
    void PlaceCell(CellPos pos, BlockCellKind kind);
    void RemoveNumber(CellPos pos);
    void PlaceStone(CellPos pos);
    void PlaceGrass(CellPos pos);
    void PlaceIce(CellPos pos, IceType kind, int plies);
    void PlaceBody(PlanetKind kind, CellPos pos, int maxNum = 0);
    GrassType GrassKindOf(int column) const;
    int IcePliesOf(int column) const;
    bool AllowsInfiniteFlips() const;

    void CountButterflies();
    void PlaceFrogPonds();
    void PlaceFloors();
    std::vector<CellPos> DrawMirroredPlaces(int linesPerBand, const Places& unavailable) const;
    void CountTargetNumbers();
    void PlacePlanets();
    int CountNumbersAround(CellPos pos) const;

    bool HasGoal(GoalType goal) const;
    bool IsInside(CellPos pos) const;

    ArcadeLevel& m_Level;
    const GoalList& m_Goals;
    const std::optional<IceConfig>& m_IceConfig;

    // What the goals ask for, in their order.
    std::vector<GrassType> m_GrassKinds;
    std::vector<FireFlyType> m_FireFlyKinds;
    std::vector<PlanetKind> m_PlanetKinds;
    // The digits that may still become a target number.
    std::vector<int> m_TargetCandidates;

    int m_StackedLines = 0;
    // Named by any block: no frog pond goes there.
    Places m_BlockCells;
    // Under grass or ice: no more ice goes there.
    Places m_Covered;
    // No floor goes there.
    Places m_Occupied;
    std::vector<CellPos> m_PlanetSlots;
};
