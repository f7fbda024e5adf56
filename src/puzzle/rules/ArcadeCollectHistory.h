#pragma once

#include "puzzle/levels/ArcadeLevel.h"
#include "puzzle/model/ElimCrossData.h"
#include "puzzle/rules/History.h"
#include "puzzle/rules/PlanetBody.h"

struct SavedObstacles;

// One level in play: the board of History with obstacles on it and goals to collect.
//
// Every change to an obstacle is saved at once, for the current stage and mode. The board itself is saved by its
// owner: SavedLevel::WriteHistory(ToString()). Each section below has a source file of its own.
class ArcadeCollectHistory : public History
{
public:
    static constexpr int CompleteCellScore = 9;
    static constexpr int CompleteLineScore = 75;
    // A fire fly moves on after so many steps without being caught.
    static constexpr int FireFlyMovePairNum = 5;
    // What a green slime grows when it is collected.
    static constexpr int GrassPerPlanet = 5;

    using History::FindCellPair;
    using History::TryFindCellPair;
    using History::UseHammer;

    // A new level, from a record that is sound.
    explicit ArcadeCollectHistory(ArcadeLevel arcadeLevel);
    // A level in progress. If the text or a saved list is damaged, they are all dropped and the level starts anew.
    ArcadeCollectHistory(ArcadeLevel arcadeLevel, std::string_view selfString);

    // The cells, of any kind, within `loop` shown lines and columns of a position, in reading order.
    CellList FindAroundCellList(CellPos pos, int loop = 1, bool hasCenter = false) const;
    // All the cells of these lines, in their order. Lines that do not exist are skipped.
    CellList CellsOfLines(const std::vector<int>& lineIndexes) const;
    // The same, but each line from its centre outwards.
    CellList CellsFromCentre(const std::vector<int>& lineIndexes) const;
    // The body whose m_Pos this is, or null.
    const PlanetBody* GetPlanetBody(CellPos pos) const;

    // ---- Goals. Without a kind, a count is that of all kinds.

    int GetRemainFireFlyCount(FireFlyType kind) const;
    int GetRemainFireFlyCount() const;
    // Counts the grass that green slimes have still to grow.
    int GetRemainGrassNum(GrassType kind) const;
    int GetRemainGrassNum() const;
    int GetRemainPlanetCount(PlanetKind kind) const;
    // Letter boxes are no goal, and are left out.
    int GetRemainPlanetCount() const;
    int GetRemainTargetNum(int digit) const;
    int GetRemainTargetNum() const;
    int GetRemainTargetFlipNum(FlipType kind) const;
    int GetRemainTargetFlipNum() const;
    int GetRemainTargetIceNum(IceType kind) const;
    int GetRemainTargetIceNum() const;
    int GetRemainButterflyNum(ButterflyType kind) const;
    int GetRemainButterflyNum() const;

    // Every goal is met, whatever is left on the board.
    bool CheckGameComplete() const override;
    // Takes every cell that is left, for a bonus.
    CompleteSweep GetCompleteAniList(LineRange inView) override;

    // ---- Take

    // The two cells must be near each other and able to merge.
    TakeResult FindCellPair(CellData& cellData1, CellData& cellData2, LineRange inView);

    // ---- Obstacles

    // Whether the cell is direction ice that points at the position.
    static bool CheckCanUnlockDirectionIce(CellPos pos, const CellData& cellData);

    // ---- Fire flies

    // Moves a kind's fire fly to a new cell, or brings it onto the board: the board does that when play begins,
    // with `isFirst`. With `isGuide` a common one lands in the middle of the view, on a cell that can be taken.
    void GetNextFireFlyCell(FireFlyType kind, LineRange inView, bool isFirst = false, bool isGuide = false);

    // ---- Boosters

    // Applies m_BoostPropType, and gives the cells that changed.
    CellsByLine RewardBoostProp(LineRange inView);

    // ---- Props

    // Where the hammer and the bomb are first aimed. Null if there is nothing to hit.
    CellData* GetHammerDefaultCell(LineRange inView) const;
    std::optional<HammerData> GetHammerCell(CellData* cell, bool isHammer) const override;
    // Takes the numbers in the area, and one ply of the ice on the others.
    TakeResult UseHammer(const HammerData& hammer, LineRange inView);

    // A prop cell is used in three moves: UsePropCell, the choice of its targets, and UsePropTargetList. A cross
    // chooses first, since it needs its own cell for that. The rocket has no cell.
    TakeResult UsePropCell(CellData& propCell, LineRange inView);
    CellList GetRocketCell(LineRange inView) const;
    // For an airplane or a rocket bomb.
    AirplaneTargets GetAirplaneCell(FindType findType, LineRange inView) const;
    CellList GetObstacleBreakCell(LineRange inView) const;
    ElimCrossData GetElimCrossCell(CellData& crossCell) const;
    // Takes the numbers among the targets, and all the ice off the others.
    TakeResult UsePropTargetList(const CellList& targetCellList, bool breakStone, LineRange inView);

    // Whether hitting the cell with a prop brings a goal nearer.
    bool CheckIsPropCollect(const CellData& cell) const;

    // ---- Hints

    // Whether taking the cell in a pair brings a goal nearer.
    bool IsPairCollect(const CellData* cell) const;
    // A pair that serves a goal, in view if there is one; failing that, any pair.
    std::optional<CellDataPair> TryFindCellPair(LineRange inView) const;
    std::optional<CellDataPair> TryFindCellPair(LinkType linkType, MergeType mergeType, LineRange inView) const;
    // The same pair, or two nulls.
    std::array<CellData*, 2> GetPlayMethodGuideCells(LinkType linkType, MergeType mergeType, LineRange inView) const;
    // What the guide to grass, fire flies or planets shows. No cell if the board has nothing fit.
    GuideCells GetGuideCellList(GuideType guideType, LineRange inView) const;

    // ---- Revive

    // False once the green slimes that are left cannot grow the grass that is owed.
    bool CheckCanRevive() const;
    // Appends two lines, opens taken cells and deals all numbers anew, with a pair among them. Nothing before it
    // can be undone. Gives the lines to draw again.
    std::vector<int> GameRevive();

    // ---- State, for views to read. The m_Is flags say which goals the level has, and never change.

    ArcadeLevel m_ArcadeLevel;
    std::vector<CellPos> m_StonePosList;

    bool m_IsFlip = false;
    OrderedMap<FlipType, CellList> m_FlipCellDic;

    bool m_IsFireFly = false;
    // Where each kind sits, or null.
    OrderedMap<FireFlyType, CellData*> m_FireFlyDic;
    // Steps since it landed.
    OrderedMap<FireFlyType, int> m_FireFlyPairDic;
    OrderedMap<FireFlyType, int> m_RemainFireFlyDic;
    CellList m_GhostWebList;

    bool m_IsGrass = false;
    OrderedMap<GrassType, CellList> m_GrassDic;
    // Grass that green slimes have still to grow.
    int m_RemainUnshowGrassNum = 0;

    bool m_IsPlanet = false;
    OrderedMap<PlanetKind, std::vector<PlanetBody>> m_PlanetBodyDic;
    // The indexes of the bodies not yet collected.
    OrderedMap<PlanetKind, std::vector<int>> m_RemainPlanetDic;

    bool m_IsTargetNum = false;
    OrderedMap<int, int> m_TargetNumRemainDic;

    bool m_IsIce = false;
    // An open frog stays listed.
    OrderedMap<IceType, CellList> m_IceDic;

    bool m_IsButterfly = false;
    OrderedMap<ButterflyType, int> m_ButterflyRemainDic;

private:
    struct Take;
    class Revival;

    // Whether a take moves the level's clocks on: open frogs, and restless fire flies.
    enum class IsStep : bool
    {
        No,
        Yes,
    };

    std::vector<PlanetBody*> RemainingBodies();
    // The body that covers the cell, whichever of its cells it is, or null.
    const PlanetBody* BodyCovering(const CellData& cell) const;

    // ---- Set-up

    void CreateNewLevel();
    void DealLines();
    void UseOldLevel(const SavedObstacles& saved, bool init);
    void InitStoneCell(const SavedObstacles& saved);
    void InitStoneData(const SavedObstacles& saved);
    void InitIceCell(const SavedObstacles& saved);
    void AddIceCell(IceType kind, CellPos pos, int plies, int extra);
    void CreatePlanetData();
    void InitFlipData(const SavedObstacles& saved);
    void AddFlipCell(FlipType kind, CellPos pos, int flips);
    void InitCollectData(const SavedObstacles& saved);
    void InitGrassCell(const SavedObstacles& saved);
    void InitFireFly(const SavedObstacles& saved);
    void InitPlanet();
    void InitButterfly(const SavedObstacles& saved);
    void InitTargetNum(const SavedObstacles& saved);

    void SaveStoneData() const;
    void SaveFlipData() const;
    void SaveIceDic() const;
    void SaveGrassDic() const;
    void SaveTargetNumDic() const;
    void SaveButterflyDic() const;
    void SaveFireFlyDic() const;

    // ---- Goals

    // Whether the cell itself is, or carries, something to collect.
    bool IsNumCollect(const CellData& cell) const;
    // Whether taking the cell feeds a body or unlocks direction ice that a goal needs.
    bool ServesGoalOf(const CellData& neighbour, const CellData& cell) const;
    static void UseRandomScheme(float time, CellList cellAniList, CompleteSweep& sweep);

    // ---- Take

    // Takes the cells, with all that follows from it; `iceCellDic` is the ice that they break.
    TakeResult DoSelectCell(const CellList& pairList, CellsByLine iceCellDic, LineRange inView, IsStep isStep);
    void RecordStep(Step step, const CellList& scoredCells, TakeResult& result);
    void CheckUnlockIce(CellPos pos, CellsByLine& iceCellDic) const;
    void CheckUnlockDirectionIce(CellPos pos, CellsByLine& iceCellDic) const;
    void FeedBodies(Take& take);
    void FreeButterflies(int count);
    void BreakIce(Take& take);
    void CollectFromCells(Take& take);
    void CollectStone(Take& take, const CellData& cell);
    void CollectGrass(Take& take, CellData& cell);
    void CollectTargetNumber(Take& take, const CellData& cell);
    void CollectBodies(Take& take);
    void FlipOrClearCells(Take& take);
    void ClearCell(Take& take, CellData& cell);
    void CountDownFrogs(Take& take);
    void SaveChanges(const Take& take) const;
    void FindLine(LineData& lineData) override;
    void UndoFindPair(const Step& step) override;
    void UndoHammer(const Step& step) override { UndoFindPair(step); }

    // ---- Obstacles

    void TryInitIceDirection();
    bool DrawIceDirections();
    // After the last draw, nothing may be left that waits for ever.
    void MendIceDirections();
    void OpenClosedIce();
    bool CanBreakIceAt(CellPos pos) const;
    // Turns direction ice that can point at no number into ice of another kind, in the level's record as well.
    void StandInForDirectionIce(const CellList& cells);
    static bool DirectionIceComparer(const CellData* a, const CellData* b) { return a->m_Pos < b->m_Pos; }
    Direction8 GetDirectionIce(CellPos pos) const;
    std::vector<CellPos> OpenDirections(CellPos pos) const;
    bool IsClosedLoop(CellPos start, CellPos vector) const;
    bool IsClosedIce(const CellData& cell) const;
    void CreateIce(PlanetBody& planetBody, const CellList& exceptList);
    void CreateGrass(PlanetBody& planetBody, const CellList& exceptList, LineRange inView);
    // Puts a ply of ice on those of the cells that can take it, and gives where.
    std::vector<CellPos> Freeze(const CellList& cells);

    // ---- Fire flies

    bool CheckFindFireFly(const CellList& cellList, LineRange inView, IsStep isStep);
    void LiftFireFly(FireFlyType kind);
    CellData* ChooseGuidePerch(const CellList& perches, LineRange inView) const;
    CellData& ChoosePerch(const CellList& perches, LineRange inView) const;
    void LandFireFly(FireFlyType kind, CellData& perch);
    void IceAroundCell(const CellData& cellData);
    void GhostAroundCell(const CellData& cellData);
    void RemoveGhostWeb();
    void RemoveWebs(const CellList& cells);

    // ---- Boosters

    CellsByLine GetBoostFiveBreak();
    CellsByLine GetBoostFindTypeProp(FindType findType, int num, LineRange inView);
    bool IsBoostTarget(const CellData& cell) const;
    void SetElimCrossProp(CellData& cell) const;

    // ---- Hints

    CellData* GetGuideCell(const std::vector<int>& lineIndexes, GuideType guideType) const;

    CellList m_DirectionIceList;
};
