#pragma once

#include "puzzle/rules/HistoryBase.h"

// The rules of a board of plain numbers. It keeps the cells in play in reading order and the lines that are still
// shown, and from those knows which cells see each other.
class History : public HistoryBase
{
public:
    using HistoryBase::CheckCellDataPair;
    using HistoryBase::CheckIsNear;
    using HistoryBase::GetCellData;
    using HistoryBase::TryFindCellPair;

    // ---- Shown lines

    int GetUseLineCount() const override { return static_cast<int>(m_ShowIndexList.size()); }
    // A cleared line has the show index of the nearest shown line above it, or -1. Both ways, the counting goes on
    // below the last line.
    int GetLineShowIndex(int lineIndex) const override;
    int GetShowLineDataIndex(int showIndex) const override;

    // ---- The reading order

    // The cell at a place in it; one place beyond either end is the other end.
    CellData* GetCellData(int place) const;
    // -1 for a cell that is not in play.
    int GetCellDataIndex(const CellData& cell) const;
    CellList GetRandomUseCellList() const override;

    // ---- Which cells see each other

    bool CheckIsNear(const CellData* a, const CellData* b, LinkType linkType) const override;
    bool CheckIsConnect(const CellData& a, const CellData& b) const override;
    bool CheckIsDiagonalNear(const CellData& a, const CellData& b) const override;
    CellList GetAroundList(const CellData& cell, bool hasCommon, bool hasDiagonal) const override;
    // The partner that the simplest link up to `linkType` gives, or null.
    CellData* CheckCellDataPair(LinkType linkType, MergeType mergeType, const CellData& cell) const;
    std::optional<CellDataPair> TryFindCellPair(LinkType linkType, MergeType mergeType) const override;

    // ---- Play

    int FindCellPair(CellData& a, CellData& b) override;
    // What taking these cells scores. It also hands the number carnival its digits among them.
    static int GetPairScore(const CellList& cells, int clearedLineCount);
    // No number is left.
    bool CheckGameComplete() const override;
    // No pair is left, and no prop cell that can be tapped.
    bool CheckGameFailure() const override;

    // The numbers of a new level, shuffled: whole copies of the pair table, then some of its rows. Those never add
    // a target digit, so that a level holds exactly as many as its goal asks for.
    static std::vector<int> RandomNewList(int rows, int useNum, const std::vector<int>& targetNumbers);

    // The cells in play, in reading order.
    CellList m_UseCellDataList;
    // The indexes of the lines not yet cleared, ascending.
    std::vector<int> m_ShowIndexList;

protected:
    using HistoryBase::HistoryBase;

    // Fills the two lists from the lines. A derived class calls it once its stones are in place.
    void ListCellsInPlay();
    // Both keep the order, and do nothing for what is already there.
    void InsertCellData(CellData& cell);
    void InsertLineIndex(int lineIndex);
    // Takes the cell out of the reading order, unless something on it keeps it in play.
    void DropIfOutOfPlay(const CellData& cell);

    void TakeCell(CellData& cell);
    // Opens the cell again, and its line if that was cleared.
    void ReopenCell(CellData& cell);
    // If the line has just been cleared, notes it in `clearedLines` and lets it go.
    void CheckFindLine(int lineIndex, std::vector<int>& clearedLines);
    virtual void FindLine(LineData& line);
    void UndoFindPair(const Step& step) override;

private:
    // The first blocker that a cell sees, or null: by a step of rows and columns, or forwards or back in the ring.
    CellData* LookAcross(const CellData& cell, CellPos step) const;
    CellData* LookAlongRing(const CellData& cell, int step) const;
    // These two know one link alone, not the simpler ones.
    bool HasLink(const CellData& a, const CellData& b, LinkType link) const;
    CellList LinkedCells(const CellData& cell, LinkType link) const;
};
