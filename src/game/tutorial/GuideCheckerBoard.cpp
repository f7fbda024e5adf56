/*
 * Takes pairs under the rules of the current tutorial step and points out the next one.
 * SetMergeType stores the rules, and both the check of a player's pair and the search for a hint
 * use them, so a hint never shows a pair that the board would refuse. CellPair carries a pair
 * through the views, the history, the hint and the score. m_GuideList holds the cells of the hint
 * on show and, while it is filled, blocks another hint.
 */
#include "game/tutorial/GuideCheckerBoard.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "engine/scene/Fields.h"
#include "game/guides/GuideHand.h"
#include "puzzle/rules/HistoryBase.h"

REGISTER_COMPONENT(GuideCheckerBoard);

void GuideCheckerBoard::Bind(Fields& fields)
{
    BoardBase::Bind(fields);
    BIND(fields, m_Hand);
}

void GuideCheckerBoard::OnFirstFrame()
{
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::GameStopPressCoroutine, this, [this] { ClearPressCell(); });
    events.RegisterEvent(EventName::StopGuideHint, this, &GuideCheckerBoard::StopGuideHandAni);
}

void GuideCheckerBoard::Init(GameScrollRect& scrollRect, BoardActions actions)
{
    BoardBase::Init(scrollRect, std::move(actions));
    StopGuideHandAni();
}

void GuideCheckerBoard::LoadLevel(HistoryBase& history)
{
    m_GameScrollRect->SetIsScroll(false);
    BoardBase::LoadLevel(history);
    // InitUI must have set the row count by now, as it starts at 0 and would add no rows.
    for (int row = 0; row < m_DefaultShowRowNum; ++row)
        AddRow(history.GetLineData(row), row);
}

void GuideCheckerBoard::AddRow(LineData* line, int row)
{
    LineItem& lineItem = m_GameScrollRect->UseObject();
    m_AllLineList.emplace_back(lineItem);
    lineItem.Show(line, row, true);
}

// ---- Pairs

void GuideCheckerBoard::SetMergeType(LinkType linkType, MergeType mergeType)
{
    m_LinkType = linkType;
    m_MergeType = mergeType;
}

bool GuideCheckerBoard::CheckIsPair(const CellData& a, const CellData& b) const
{
    return m_History->CheckIsNear(&a, &b, m_LinkType) && a.CheckCanMerge(&b, m_MergeType);
}

std::optional<CellDataPair> GuideCheckerBoard::FindCellDataPair() const
{
    return m_History->TryFindCellPair(m_LinkType, m_MergeType);
}

void GuideCheckerBoard::CellPair(CellData& second)
{
    // Bound to the cell itself and not to m_FirstCell, so the steps below keep the right cell even
    // if the base class changes the selection.
    CellData& first = *m_FirstCell;
    CellItem& secondView = *GetCellItem(&second);
    GetCellItem(&first)->FindPair(0);
    secondView.FindPair(0);

    const int score = m_History->FindCellPair(first, second);
    BoardBase::CellPair(second);
    CheckIsGuideList(first, second);
    m_Actions.m_AddScoreAction(score, secondView.GetCellPosition(), 0);
    // Stays last, because it empties entries of m_AllLineList after the hint and the score have
    // used the views.
    DropClearedLines(first, second);
}

void GuideCheckerBoard::DropClearedLines(const CellData& first, const CellData& second)
{
    int cleared = 0;
    for (const int line : {first.m_Pos.line, second.m_Pos.line})
    {
        // The exchange lets a line be dropped only once. If both cells lie in the same line, the
        // second pass finds null and adds nothing. A pair that clears two lines of a six-row board
        // adds rows 6 and 7, without data.
        if (m_History->CheckIsFindLine(line) && std::exchange(m_AllLineList[line], nullptr))
            AddRow(nullptr, m_DefaultShowRowNum + cleared++);
    }
    // One sound, even if the pair has cleared two lines.
    if (cleared > 0)
        AudioManager::Instance().PlayAudioEffect("number_line_match");
}

// ---- The hint

void GuideCheckerBoard::GuideHint()
{
    if (m_GuideList.empty() && HintCellPair())
        PlayGuideHandAni();
}

bool GuideCheckerBoard::HintCellPair()
{
    if (const std::optional<CellDataPair> pair = FindCellDataPair())
        m_GuideList = {pair->first, pair->second};
    for (const CellData* cell : m_GuideList)
        ShowGuideCell(*cell);
    return !m_GuideList.empty();
}

void GuideCheckerBoard::ShowGuideCell(const CellData& cell)
{
    if (CellItem* view = GetCellItem(&cell))
        view->UpdateHintUI(true);
}

void GuideCheckerBoard::PlayGuideHandAni()
{
    m_Hand->TapInTurn(GetCellItem(m_GuideList[0])->GetCellPosition(), GetCellItem(m_GuideList[1])->GetCellPosition());
}

void GuideCheckerBoard::StopGuideHandAni()
{
    m_Hand->Stop();
    // Empties the list while handing its cells to the loop, which leaves the way free for the next
    // GuideHint.
    for (CellItem* view : ViewsOf(std::exchange(m_GuideList, {})))
        view->UpdateHintUI(false);
}

void GuideCheckerBoard::CheckIsGuideList(const CellData& a, const CellData& b)
{
    if (m_GuideList.empty())
        return;
    const bool isUsed =
        std::ranges::any_of(m_GuideList, [&](const CellData* cell) { return cell == &a || cell == &b; });
    if (isUsed || !CheckIsPair(*m_GuideList[0], *m_GuideList[1]))
        StopGuideHandAni();
}
