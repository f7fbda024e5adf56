/*
 * Keeps the line views in step with the rules while lines are cleared and brought back. Two
 * numberings run side by side: a line index picks an entry in m_AllLineList, which is null once
 * that line has dissolved, while a row counts only the lines that are left. The rules change
 * first. Queued collapse and undo routines then bring the views after them, working out rows from
 * the entries that are not null. Between these, a late update redraws the window when the top row
 * has changed.
 */
#include "board/CheckerBoard.h"

#include "app/audio/AudioManager.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "board/GameTaskController.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "puzzle/model/Lists.h"
#include "puzzle/rules/HistoryBase.h"

#include <set>

namespace
{
// Empty rows below the last line: where a revive appends its lines.
constexpr int MinSpaceLineNum = 2;
// Rows that are drawn beyond each end of the view, and that an undo leaves above the line it scrolls to.
constexpr int ReservedSpaceLineNum = 2;
constexpr float VanishSeconds = 0.5f;
constexpr float MoveSeconds = 0.3f;
constexpr float ReturnSeconds = 0.3f;
} // namespace

// ---- Rows

void CheckerBoard::RefreshDefaultShowRowNum()
{
    m_DefaultShowRowNum = m_GameScrollRect->GetDropDefaultRowNum(true);
}

LineRange CheckerBoard::GetShowIndex() const
{
    return LinesFrom(m_ShowIndex);
}

LineRange CheckerBoard::LinesFrom(int topRow) const
{
    return {m_History->GetShowLineDataIndex(topRow), m_History->GetShowLineDataIndex(topRow + m_DefaultShowRowNum - 1)};
}

int CheckerBoard::RowOf(const CellData& cell) const
{
    return m_History->GetLineShowIndex(cell.m_Pos.line);
}

void CheckerBoard::UpdateLineParentSize()
{
    // Lines in use plus the spare rows, or the rows in view if those are more, less one to make an
    // index. With 10 rows in view, 5 lines in use give max(10, 7) - 1 = 9, and 12 lines give 14 -
    // 1 = 13.
    m_ShowLastLineIndex = std::max(m_DefaultShowRowNum, m_History->GetUseLineCount() + MinSpaceLineNum) - 1;
}

// A line that the rules have cleared keeps its view until its collapse runs, so the views can
// outnumber the rows called for. Taking the larger number keeps the content from shrinking under
// them.
int CheckerBoard::ContentRowCount() const
{
    return std::max(m_ShowLastLineIndex + 1, RowOnScreen(std::ssize(m_AllLineList)));
}

void CheckerBoard::BuildRows()
{
    // The order matters: clamping reads the content's height, and MakeRow() asks IsInWindow(),
    // which needs the window of the clamped position.
    UpdateLineParentSize();
    m_GameScrollRect->SetContentSize(m_ShowLastLineIndex + 1, false);
    m_GameScrollRect->ClampScrollPos();
    UpdateWindow();

    m_AllLineList.resize(m_History->LineCount());
    for (int lineIndex = 0, row = 0; lineIndex < m_History->LineCount(); ++lineIndex)
    {
        if (!m_History->CheckIsFindLine(lineIndex))
            m_AllLineList[lineIndex] = MakeRow(lineIndex, row++);
    }
    UpdateLineItemList(true);
}

LineItem& CheckerBoard::MakeRow(int lineIndex, int row)
{
    LineItem& lineItem = m_GameScrollRect->UseObject();
    lineItem.SetAsLastSibling();
    lineItem.Show(m_History->GetLineData(lineIndex), row, IsInWindow(row));
    return lineItem;
}

void CheckerBoard::UpdateLineItemList(bool isAdd)
{
    const int lastLine = m_History->GetShowLineDataIndex(m_ShowLastLineIndex);
    while (isAdd && std::ssize(m_AllLineList) <= lastLine)
    {
        const auto lowest = std::ranges::find_if(m_AllLineList.rbegin(), m_AllLineList.rend(), &Ref<LineItem>::Get);
        const int row = lowest == m_AllLineList.rend() ? 0 : (*lowest)->ShowIndex() + 1;
        m_AllLineList.emplace_back(MakeRow(std::ssize(m_AllLineList), row));
    }
    while (!isAdd && std::ssize(m_AllLineList) - 1 > lastLine)
    {
        m_GameScrollRect->RecycleObject(*m_AllLineList.back());
        m_AllLineList.pop_back();
    }
}

void CheckerBoard::UpdateBottomUI()
{
    if (!m_GameScrollRect)
        return;
    RefreshDefaultShowRowNum();
    if (m_History)
        UpdateShowLastLine();
}

void CheckerBoard::UpdateShowLastLine()
{
    UpdateLineParentSize();
    UpdateLineItemList(true);
    UpdateLineItemList(false);
    m_GameScrollRect->SetContentSize(ContentRowCount(), false);
    UpdateWindow();
    DrawWindow();
}

int CheckerBoard::RowOnScreen(int lineIndex, const std::vector<int>& returningLines) const
{
    int row = 0;
    for (int above = 0; above < lineIndex; ++above)
        row += m_AllLineList[above] || Lists::Contains(returningLines, above);
    return row;
}

void CheckerBoard::MoveRows(const std::vector<int>& returningLines)
{
    for (int lineIndex = 0; lineIndex < std::ssize(m_AllLineList); ++lineIndex)
    {
        LineItem* lineItem = m_AllLineList[lineIndex];
        if (!lineItem)
            continue;
        lineItem->Move(RowOnScreen(lineIndex, returningLines), MoveSeconds);
        // One that slides out of the window is hidden only when it is there.
        if (IsInWindow(lineItem->ShowIndex()))
            lineItem->SetGroupShow(true);
    }
}

// A slime hangs on its lowest row and reaches up, so lower rows are drawn later.
void CheckerBoard::StackRows()
{
    for (LineItem* lineItem : m_AllLineList)
    {
        if (lineItem)
            lineItem->SetAsLastSibling();
    }
}

// ---- The rows that are drawn

void CheckerBoard::OnLateUpdate()
{
    if (!m_AllLineList.empty())
        UpdateLineItemShow();
}

void CheckerBoard::UpdateLineItemShow()
{
    if (!m_GameScrollRect || !m_History)
    {
        return Log::Error(Format("m_LineItemPool is {0}, m_History is {1}, m_AllLineList is {2}.",
                                 bool(m_GameScrollRect), bool(m_History), true));
    }
    if (m_GameScrollRect->GetShowIndex() == m_ShowIndex)
        return;
    UpdateWindow();
    DrawWindow();

    // The first and last rows in view do not count. With row 3 on top and 10 rows in view, rows 4
    // to 11 pass, so a moon at row 3 or 12 is given up.
    const auto isWellInView = [this](int row) {
        return row > m_ShowIndex && row < m_ShowIndex + m_DefaultShowRowNum - 1;
    };
    if (m_MoonCellData && !isWellInView(RowOf(*m_MoonCellData)))
        LoseMoon();
}

void CheckerBoard::UpdateWindow()
{
    m_ShowIndex = m_GameScrollRect->GetShowIndex();
    m_ShowFirstIndex = m_ShowIndex - ReservedSpaceLineNum;
    m_ShowLastIndex = m_ShowIndex + m_DefaultShowRowNum - 1 + ReservedSpaceLineNum;
}

void CheckerBoard::DrawWindow()
{
    for (LineItem* lineItem : m_AllLineList)
    {
        if (lineItem)
            lineItem->SetGroupShow(IsInWindow(lineItem->ShowIndex()));
    }
}

// ---- Collapse

void CheckerBoard::DOElimLineAni(const std::vector<int>& clearedLines, float delay)
{
    UpdateLineParentSize();
    UpdateLineItemList(true);
    m_GameTaskController->EnqueueTask({LineLayoutMove(clearedLines), delay});
}

// Takes its own copy of the lines, since it runs on after the caller's vector is gone.
Routine CheckerBoard::LineLayoutMove(std::vector<int> clearedLines)
{
    AudioManager::Instance().PlayAudioEffect("number_line_match");
    for (const int lineIndex : clearedLines)
        DissolveLine(lineIndex);
    co_await Wait(VanishSeconds);

    MoveRows();
    m_GameScrollRect->SetContentSize(ContentRowCount(), true);
    co_await Wait(MoveSeconds);
    DrawWindow();
}

void CheckerBoard::DissolveLine(int lineIndex)
{
    // With the entry null, RowOnScreen() stops counting the line, and MoveRows() closes the gap.
    // The view stays in m_VanishingLines until its animation ends, so that Recycle() can still
    // give it back midway.
    LineItem* lineItem = std::exchange(m_AllLineList[lineIndex], nullptr);
    if (!lineItem)
        return;
    if (m_MoonCellData && m_MoonCellData->m_Pos.line == lineIndex)
        m_MoonCellData = nullptr;

    const auto recycle = [this](LineItem& vanished) {
        std::erase(m_VanishingLines, &vanished);
        m_GameScrollRect->RecycleObject(vanished);
    };
    m_VanishingLines.emplace_back(lineItem);
    lineItem->ShowFindLineAni({this, recycle}, VanishSeconds);
}

// ---- Undo

void CheckerBoard::UndoFindPair(CellPos a, CellPos b)
{
    UndoElim({a, b});
}

void CheckerBoard::UndoHammer(const std::vector<CellPos>& cells)
{
    UndoElim(cells);
}

void CheckerBoard::UndoElim(const std::vector<CellPos>& cells)
{
    if (cells.empty())
        return;
    UpdateLineParentSize();
    m_GameTaskController->EnqueueTask({UndoElimAni(cells)});
}

Routine CheckerBoard::UndoElimAni(std::vector<CellPos> cells)
{
    // The set merges cells of one line and sorts the lines from the top. The scroll target and the
    // loop over the returning lines both depend on that order.
    std::set<int> lines;
    for (const CellPos pos : cells)
        lines.insert(pos.line);
    // Decided only now, when earlier animations have run: a line whose view never left, or that
    // has been cleared again since, does not return.
    const std::vector<int> returningLines = Lists::Where(
        lines, [this](int lineIndex) { return !GetLineItem(lineIndex) && !m_History->CheckIsFindLine(lineIndex); });
    // Sized before the scroll, because SetScrollPos() clamps its target to the content's present
    // height.
    m_GameScrollRect->SetContentSize(ContentRowCount(), false);

    const LineRange rowsInView{m_ShowIndex, m_ShowIndex + m_DefaultShowRowNum - 1};
    const auto isInView = [&](int lineIndex) { return rowsInView.Contains(RowOnScreen(lineIndex, returningLines)); };
    if (std::ranges::none_of(lines, isInView))
    {
        m_GameScrollRect->SetScrollPos(RowOnScreen(*lines.begin()) - ReservedSpaceLineNum, MoveSeconds);
        co_await Wait(MoveSeconds);
    }
    if (!returningLines.empty())
    {
        MoveRows(returningLines);
        co_await Wait(MoveSeconds);
    }

    // A cell may have been taken again while this waited its turn.
    for (const CellPos pos : cells)
    {
        if (CellItem* view = GetCellItem(pos); view && !m_History->GetCellData(pos)->m_IsFind)
            view->UndoPair(ReturnSeconds);
    }
    for (const int lineIndex : returningLines)
        UndoFindLine(lineIndex, ReturnSeconds);
    UpdateShowLastLine();
    co_await Wait(ReturnSeconds);
}

void CheckerBoard::UndoFindLine(int lineIndex, float time)
{
    m_AllLineList[lineIndex] = MakeRow(lineIndex, RowOnScreen(lineIndex));
    m_AllLineList[lineIndex]->UndoShow(time);
    // MakeRow() put the new view in front of all the others, so the drawing order has to be
    // restored.
    StackRows();
    // It may have been selected between the undo and the collapse that was still queued before it.
    if (m_FirstCell && m_FirstCell->m_Pos.line == lineIndex && !IsAiming())
        GetCellItem(m_FirstCell)->UpdateCheckedUI(true);
}
