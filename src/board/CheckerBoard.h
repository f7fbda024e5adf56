#pragma once

#include "board/BoardBase.h"

class GameTaskController;

// A board longer than its view. It keeps a row for every line that is left and a few empty ones below, draws those in
// and near the view, closes the gap that a cleared line leaves, and lays reward marks on taken cells.
//
// The player may move on while rows are still sliding, so the rows can lag behind the rules. Their animations are
// queued, and each works from the rows that it finds when its turn comes.
class CheckerBoard : public BoardBase
{
public:
    void Init(GameScrollRect& scrollRect, BoardActions actions) override;
    void LoadLevel(HistoryBase& history) override;
    void UpdateBottomUI() override;
    LineRange GetShowIndex() const override;

    // No row is moving or waiting to, and the last take has had its time.
    bool IsSettled() const;

protected:
    void OnLateUpdate() override;
    void Recycle() override;
    void CellPair(CellData& cell) override;
    void UndoFindPair(CellPos a, CellPos b) override;
    void UndoHammer(const std::vector<CellPos>& cells) override;

    virtual void RefreshDefaultShowRowNum();
    // Brings the empty rows and the content's height in line with the rules, at once.
    void UpdateShowLastLine();
    int RowOf(const CellData& cell) const;
    // The lines in view when that row is the top one.
    LineRange LinesFrom(int topRow) const;

    // Before the rules take the cells.
    void PlayTakes(const CellList& cells, float delay);
    // Stays busy for a take that shows after `delay`, and whose effects need `extra`; then collapses its lines.
    void SettleTake(const std::vector<int>& clearedLines, float delay, float extra);
    // Counts the cells taken towards the next reward, and with `isCanPut` lays one that is due on the cell.
    void RewardItem(bool isAirplane, bool isCanPut, CellData& cell, int findNum);
    void LoseMoon();

    // The last row of the content.
    int m_ShowLastLineIndex = 0;
    // The top row in view, as last seen.
    int m_ShowIndex = 0;
    // The rows that the view holds.
    int m_DefaultShowRowNum = 0;
    Ref<CellData> m_MoonCellData;
    Ref<CellData> m_EggCellData;
    Ref<CellData> m_CatGiftCellData;
    Ref<GameTaskController> m_GameTaskController;

private:
    void StartElimAniEvent();
    void EndElimAniEvent();

    // ---- Rows

    void BuildRows();
    LineItem& MakeRow(int lineIndex, int row);
    // Counts the rows that the rules call for.
    void UpdateLineParentSize();
    // Those, or the rows on screen while there are more of these.
    int ContentRowCount() const;
    // Where a line stands among the views, counting the lines that are about to return.
    int RowOnScreen(int lineIndex, const std::vector<int>& returningLines = {}) const;
    // Adds the empty rows that the rows call for, below those on screen so that they slide up with them; or, without
    // `isAdd`, gives back those beyond the last row.
    void UpdateLineItemList(bool isAdd);
    // Slides every view to its row, keeping a gap for each of the lines that are about to return.
    void MoveRows(const std::vector<int>& returningLines = {});
    void StackRows();

    // ---- The rows that are drawn

    void UpdateLineItemShow();
    void UpdateWindow();
    void DrawWindow();
    bool IsInWindow(int row) const { return row >= m_ShowFirstIndex && row <= m_ShowLastIndex; }

    // ---- Collapse and undo

    void DOElimLineAni(const std::vector<int>& clearedLines, float delay);
    Routine LineLayoutMove(std::vector<int> clearedLines);
    void DissolveLine(int lineIndex);
    void UndoElim(const std::vector<CellPos>& cells);
    Routine UndoElimAni(std::vector<CellPos> cells);
    void UndoFindLine(int lineIndex, float time);

    int m_ShowFirstIndex = 0;
    int m_ShowLastIndex = 0;
    // Views of cleared lines that have left m_AllLineList and are still vanishing.
    std::vector<Ref<LineItem>> m_VanishingLines;
};
