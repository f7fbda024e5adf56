#pragma once

#include "board/CheckerBoard.h"
#include "puzzle/rules/Results.h"

class ArcadeCollectHistory;

// The board of the puzzle scene. It applies pairs and props to the collect rules, and plays all that follows from them:
// scores, rewards, ice, fire flies, slimes and the end of the level. Its layout is Prefab/Board/CollectBoard.
// Each section below has a source file of its own.
class ArcadeCollectBoard : public CheckerBoard
{
public:
    // The rules must be an ArcadeCollectHistory, and the one that ArcadeAssetManager holds.
    void LoadLevel(HistoryBase& history) override;
    void GameStart() override;
    void GameRevive() override;
    void GameComplete() override;

    // Applies the level's booster to the rules. The changed cells are shown by ShowRewardBoostProp.
    void RewardBoostProp();
    void ShowRewardBoostProp();
    // Sweeps away what is left of a level that is won, then raises PlayStarCollectAni.
    void PlayCompleteCellAni();

    bool CheckCanUseHammer() const override;
    bool CheckCanUseRocket() const override;
    // The hammer and the bomb are aimed; the rocket fires at once.
    void EnterProp(PropType prop) override;

    std::optional<CellDataPair> FindCellDataPair() const override;

protected:
    void Bind(Fields& fields) override;
    void Recycle() override;
    void CellPair(CellData& cell) override;

    void DOBombMove() override;
    void UseHammer() override;
    void UseAirplane(CellData& cell) override;
    void UseObstacleBreak(CellData& cell) override;
    void UseElimCross(CellData& cell) override;

private:
    using CellRefs = std::vector<Ref<CellData>>;

    // Milliseconds.
    static constexpr int TakeVibration = 30;

    static CellRefs RefsTo(const CellList& cells);
    void DropRewardMark(const CellData* cell, FindType mark);
    Routine PlayCompleteAni(std::vector<CellRefs> groups);

    // ---- Take

    // The score's popup, and maybe a reward mark on the cell.
    void ElimReward(const TakeResult& take, CellData* cell, bool isAirplane, float delay);
    // Plays what a take has done, after `delay`.
    void FindCell(const TakeResult& take, float delay, bool checkFailure = true);
    // These three give the seconds for which the rows must wait.
    float UpdateObstacles(const TakeResult& take, float delay);
    float UpdatePlanet(const std::vector<PlanetBody*>& planetList, float delay);
    float ShowPlanet(const PlanetBody& body, CellItem& view, float delay);
    void ShowIcePlanetFind(const PlanetBody& body, float delay);
    void ShowGrassPlanetFind(const PlanetBody& body, const CellItem& start, float delay);

    // ---- FireFlies

    void NoteFireFlies();
    void CreateFireFly(bool isGuideLevel);
    void UpdateFireFly(const CellList& takenCells, float delay);
    void FindFireFly(FireFlyType type, bool isFind, float delay);
    void LeavePerch(FireFlyType type, const CellData* perch);
    void ShowFireFlyCell(FireFlyType type, const CellData* startCell, Vec2 startPosition, bool isFind);
    void ShowAroundPerch(FireFlyType type, const CellRefs& cells);
    void NoteGhostWebs();
    void RemoveGhostWeb();

    // ---- Props

    CellData* DefaultHammerCell() const;
    void AimAtDefaultCell();
    void UseRocket();
    void DORocketAni(const CellList& targets, float wait);
    Vec2 DrawRocketStart() const;
    // Shuts out the player, and gives the lines in view.
    LineRange BeginProp();
    void ConsumePropCell(CellData& cell, LineRange inView);
    void ShowStrike(const TakeResult& take, CellData* cell, bool isAirplane, float delay);
    void EndPropCell(float delay);
    // The top row from which the cell is well in view; nothing if it is so already.
    std::optional<int> TopRowToSee(const CellData& cell) const;
    std::optional<int> TopRowToSeeAny(const CellList& cells) const;
    // Gives the seconds that it takes: none without a row.
    float ScrollTo(std::optional<int> topRow, float seconds);
    int LastTopRow() const { return m_ShowLastLineIndex - m_DefaultShowRowNum + 1; }

    // ---- Guides

    // False while that collect guide is still due on this level.
    static bool CheckIsGuide(GuideType type);
    // Tells whether a guide has been shown.
    bool TryGuideCollect();
    GuideType ChooseGuide();
    // A guide for which the board has no cells is dropped.
    void ShowCollectGuide(GuideType type);
    void ShowPlayMethodGuide(GuideType type);
    void BeginGuide(GuideType type, const CellList& cells);
    void UnmarkGuideCells();
    // Whether the pair about to be taken completes a play-method guide.
    bool CheckGuidePair(const CellData& a, const CellData& b);
    void FinishPlayMethodGuide();
    // Nothing but the lit cells can be touched, so a guide must end when its own cell has no partner among them.
    bool CanFollowGuide(GuideType type, const CellRefs& litCells) const;
    // Ends the collect guide.
    void FindGuideCell();
    void ForgetGuide();

    // Rockets start somewhere between the first two, or between the other two.
    std::vector<Ref<Node>> m_RocketPoints;

    Ref<ArcadeCollectHistory> m_CollectHistory;
    // The cells that the booster has changed, until they are shown.
    CellRefs m_BoostCreateList;
    // Where each fire fly is shown or flying to, and where the webs are shown.
    OrderedMap<FireFlyType, Ref<CellData>> m_FireFlyShowDic;
    std::vector<CellPos> m_GhostWebList;
    // The hammer's first aim, while the board scrolls to it.
    JobHandle m_FirstAim;

    GuideType m_GuideType = GuideType::None;
    // The cells that stand out above the guide's mask. The one that a collect guide points at is the last.
    CellRefs m_GuideCellList;
    LinkType m_PlayMethodLinkType = LinkType::None;
    MergeType m_PlayMethodMergeType = MergeType::Freedom;

    // The closing sweep: the cells that vanish together, and the seconds between two groups.
    std::vector<CellRefs> m_CompleteAniList;
    float m_CompleteCellInterval = 0;
};
