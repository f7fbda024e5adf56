#pragma once

#include "puzzle/model/HammerData.h"
#include "puzzle/model/LineData.h"
#include "puzzle/model/LineRange.h"
#include "puzzle/model/Step.h"
#include "puzzle/rules/Results.h"

#include <memory>

// A board in play: its lines, the moves made on it and its score, and the saved text that holds them all.
// It knows no view. History adds the reading order, and ArcadeCollectHistory obstacles and goals.
//
// A cleared line keeps its index but vanishes from the board, so a line also has a show index: its row among the
// lines that are left.
class HistoryBase : public Owner
{
public:
    // What a pair scores.
    static constexpr int PairAddScore = 10;

    HistoryBase(const HistoryBase&) = delete;
    HistoryBase& operator=(const HistoryBase&) = delete;
    virtual ~HistoryBase() = default;

    // The saved game: "score|time|lines|steps|hints|props|first enter|booster".
    virtual std::string ToString() const;

    // ---- Lines and cells. Each is null off the board.

    int LineCount() const { return static_cast<int>(m_LineList.size()); }
    LineData* GetLineData(int lineIndex) const;
    // True for a line that is cleared or does not exist.
    bool CheckIsFindLine(int lineIndex) const;
    // The lines not yet cleared.
    virtual int GetUseLineCount() const;
    // From line index to show index, and back.
    virtual int GetLineShowIndex(int lineIndex) const { return lineIndex; }
    virtual int GetShowLineDataIndex(int showIndex) const { return showIndex; }

    bool CheckInRange(CellPos pos) const;
    CellData* GetCellData(CellPos pos) const;
    CellData* GetShownCell(int showIndex, int column) const;
    // The cell there, if it is a blocker.
    CellData* GetUsePairCell(CellPos pos) const;
    CellData* GetEggCellData() const { return GetRewardCellData(FindType::Egg); }
    CellData* GetCatGiftCellData() const { return GetRewardCellData(FindType::CatGift); }
    FindData GetFindData() const;

    // ---- Which cells see each other. A stone, or a cell under ice or a web, sees none and none sees it.

    bool CheckIsNear(const CellData* a, const CellData* b) const;
    // Only by the links up to `linkType`.
    virtual bool CheckIsNear(const CellData* a, const CellData* b, LinkType linkType) const;
    // By any link but a diagonal.
    bool CheckIsCommonNear(const CellData& a, const CellData& b) const;
    // Along a line or a column.
    bool CheckIsLineLink(const CellData& a, const CellData& b) const;
    // Along the reading order, whose end is joined to its start.
    virtual bool CheckIsConnect(const CellData& a, const CellData& b) const = 0;
    virtual bool CheckIsDiagonalNear(const CellData& a, const CellData& b) const = 0;
    // The numbers that a cell in play sees, by the common links, the diagonals or both.
    virtual CellList GetAroundList(const CellData& cell, bool hasCommon, bool hasDiagonal) const = 0;

    // ---- Which cells are pairs

    // The first cell that this one can be taken with, or null.
    CellData* CheckCellDataPair(const CellData& cell) const;
    CellList GetCellDataPairList(const CellData& cell) const;
    int CheckCellDataPairNum(const CellData& cell) const;
    // Any pair, at random.
    std::optional<CellDataPair> TryFindCellPair() const;
    // The first pair of a kind.
    virtual std::optional<CellDataPair> TryFindCellPair(LinkType linkType, MergeType mergeType) const;
    // How many pairs there are. Counting stops early, so six or more only means many.
    int GetCanHintNum() const;
    // The open numbers, in random order.
    virtual CellList GetRandomUseCellList() const = 0;

    // ---- Moves

    // Takes a pair and gives its score.
    virtual int FindCellPair(CellData& a, CellData& b) = 0;
    virtual bool UseHammer(CellData& cell, int size);
    virtual std::optional<HammerData> GetHammerCell(CellData* cell, bool isHammer) const = 0;

    bool CheckCanUndo() const { return !m_StepList.empty(); }
    // Brings back the numbers of the last step, if there is one, and gives that step. The score stays.
    std::optional<Step> Undo();

    void UpdateUsedHintNum() { ++m_HintCount; }
    void UpdateUsedPropNum() { ++m_PropCount; }
    void SetBoostPropType(BoostPropType boostPropType);

    // ---- The end of the level

    virtual bool CheckGameComplete() const = 0;
    virtual bool CheckGameFailure() const = 0;
    // A level that is complete has not failed, though no pair may be left.
    LevelOutcome CheckOutcome() const;
    virtual CompleteSweep GetCompleteAniList(LineRange inView);

    // Numbers for that many new lines. Unless `isLive`, one line's worth is drawn from the pair table.
    virtual std::vector<int> RandomNumList(int rows, bool isLive) const;

    int m_PropCount = 0;
    int m_HintCount = 0;
    int m_Score = 0;
    // Seconds played.
    int m_UseTime = 0;
    // By line index.
    std::vector<std::unique_ptr<LineData>> m_LineList;
    // Oldest first.
    std::vector<Step> m_StepList;
    // The level is new, and its booster still to be chosen.
    bool m_IsFirstEnter = true;
    BoostPropType m_BoostPropType = BoostPropType::None;
    bool m_IsIncludeDiagonal = true;

protected:
    // A new level, still without lines.
    HistoryBase() = default;
    explicit HistoryBase(const std::vector<LineData>& lines);
    // A text that cannot be read leaves a new level without lines.
    explicit HistoryBase(std::string_view savedText);

    // Back to a new level without lines.
    void StartOver();
    LineData& AppendLine(const LineData& line);
    // No blocker stands between two places of one line or one column.
    bool IsClearBetween(CellPos from, CellPos to) const;

    virtual void UndoFindPair(const Step& step) = 0;
    virtual void UndoHammer(const Step& step) = 0;

private:
    CellData* GetRewardCellData(FindType mark) const;
    bool ReadText(std::string_view text);
    bool ReadLines(std::string_view text);
    bool ReadSteps(std::string_view text);
};
