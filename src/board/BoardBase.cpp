/*
 * Carries a level from loading to its reported end, and serves the cell views, hints and undo in
 * between. The end takes two steps: UpdateGameState sets Complete or Failure as soon as the rules
 * say so, which stops play, and CheckGameComplete reports it later through BoardActions. m_IsDone
 * lets that report happen once, until LoadLevel or GameRevive lowers it. Init has to come first,
 * since m_GameScrollRect is used without a check.
 */
#include "board/BoardBase.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "app/core/GameManager.h"
#include "app/storage/PlayerDataModule.h"
#include "board/BoardShakeData.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "puzzle/rules/HistoryBase.h"

void BoardBase::Init(GameScrollRect& scrollRect, BoardActions actions)
{
    m_GameScrollRect = scrollRect;
    m_Actions = std::move(actions);
    scrollRect.Init(MakeCellCallbacks());
}

void BoardBase::ShowBoard(bool isShow)
{
    // Removed in both cases, so that showing the board twice does not register the handler twice.
    EventManager::Instance().RemoveEvent(EventName::GameStopPressCoroutine, this);
    if (isShow)
        EventManager::Instance().RegisterEvent(EventName::GameStopPressCoroutine, this, &BoardBase::ClearPressCell);
    else
        Recycle();
}

void BoardBase::Recycle()
{
    // Completed before the other tweens are killed, so that the board comes to rest where the
    // shake began and not at an offset.
    m_ShakeAni.Complete();
    KillTweens();
    StopAllRoutines();
    m_GameScrollRect->StopMoving();
    // The list is emptied before the rows go back, so GetLineItem cannot hand out a row that is
    // being recycled. Null entries are cleared lines.
    for (LineItem* lineItem : std::exchange(m_AllLineList, {}))
    {
        if (lineItem)
            m_GameScrollRect->RecycleObject(*lineItem);
    }

    m_History = nullptr;
    m_FirstCell = m_PressFirstCell = nullptr;
    m_PressCellList.clear();
    m_GuideHintList.clear();
    m_HammerData.reset();
    m_UsePropType = PropType::Coin;
    m_IsInProp = m_IsFirstHammer = m_IsPressStartSame = false;
    ExitPressMode();
}

void BoardBase::LoadLevel(HistoryBase& history)
{
    // Has to come before the new rules are stored, since Recycle sets m_History to null. It leaves
    // m_IsDone alone, which is why that is lowered separately below.
    Recycle();
    m_History = history;
    m_GameScrollRect->InitScrollPos();
    SetGameState(GameState::Ready);
    m_IsDone = false;
}

JobHandle BoardBase::After(float delay, Action action)
{
    return ExtensionMethod::DelayInvoke(this, std::move(action), delay);
}

// ---- The state of the level

void BoardBase::SetGameState(GameState state)
{
    m_GameState = state;
    GameManager::SetCurrentGameState(state);
    // The scroll position is saved whenever play stops, and the flag tells a completed level from
    // one that may go on.
    if (state == GameState::Pause || state == GameState::Failure || state == GameState::Complete)
        m_GameScrollRect->SaveScrollPos(state == GameState::Complete);
}

bool BoardBase::IsPlaying() const
{
    return m_GameState == GameState::Start && m_History;
}

void BoardBase::GameStart()
{
    SetGameState(GameState::Start);
    m_GameScrollRect->SaveScrollPos(false);
}

void BoardBase::GamePause(bool isPause)
{
    // Pausing works only from Start and resuming only from Pause. A pause that arrives after
    // Complete, for example, changes nothing, so it cannot hide the end of the level.
    if (m_GameState == (isPause ? GameState::Start : GameState::Pause))
        SetGameState(isPause ? GameState::Pause : GameState::Start);
}

void BoardBase::GameRevive()
{
    // A reported failure has raised this; unless it is lowered, the revived level could not report
    // its next end.
    m_IsDone = false;
    SetGameState(GameState::Start);
}

void BoardBase::UpdateGameState(bool checkFailure)
{
    // Needs a loaded level. A failure found while checkFailure is false leaves the state as it is,
    // so play goes on until a later call asks for it.
    const LevelOutcome outcome = m_History->CheckOutcome();
    if (outcome == LevelOutcome::Complete)
        SetGameState(GameState::Complete);
    else if (outcome == LevelOutcome::Failure && checkFailure)
        SetGameState(GameState::Failure);
}

void BoardBase::CheckGameComplete()
{
    if (m_GameState == GameState::Failure)
        GameFailure();
    else if (m_GameState == GameState::Complete)
        GameComplete();
}

bool BoardBase::MarkDone()
{
    // Without rules the exchange is not reached, so an unloaded board returns false and leaves
    // m_IsDone as it was.
    return m_History && !std::exchange(m_IsDone, true);
}

void BoardBase::GameComplete()
{
    // The base board has no closing sweep, so it reports no cells left and no added score.
    if (MarkDone())
        m_Actions.m_CompleteAction(0, 0);
}

void BoardBase::GameFailure()
{
    if (!MarkDone())
        return;
    // Passing the selected cell toggles it off, so the selection is gone before the failure is
    // told.
    SetFirstCell(m_FirstCell);
    ClearPressCell();
    ClearPressData(true);
    m_Actions.m_FailureAction();
}

// ---- Views

HistoryBase* BoardBase::GetHistory() const
{
    return m_History;
}

GameScrollRect& BoardBase::GetScrollRect() const
{
    return *m_GameScrollRect;
}

LineItem* BoardBase::GetLineItem(int lineIndex) const
{
    // An index outside the list gives null just like a cleared line, so callers need only one
    // test.
    return lineIndex >= 0 && lineIndex < std::ssize(m_AllLineList) ? m_AllLineList[lineIndex].Get() : nullptr;
}

CellItem* BoardBase::GetCellItem(CellPos pos) const
{
    const LineItem* lineItem = GetLineItem(pos.line);
    return lineItem && IsColumn(pos.column) ? &lineItem->GetCellItem(pos.column) : nullptr;
}

CellItem* BoardBase::GetCellItem(const CellData* cell) const
{
    return cell ? GetCellItem(cell->m_Pos) : nullptr;
}

void BoardBase::DoBoardShake(const BoardShakeData& shake)
{
    // A shake ends where it began, so it must not begin in the middle of another.
    m_ShakeAni.Complete();
    m_ShakeAni =
        ShakePosition({shake.m_Strengt, shake.m_Strengt}, shake.m_Duration, shake.m_Vibrato).Delay(shake.m_Delay);
}

// ---- Pairs, hints and undo

bool BoardBase::CheckIsPair(const CellData& a, const CellData& b) const
{
    // Both have to hold: the rules find the two cells near each other, and the cells themselves
    // can merge.
    return m_History->CheckIsNear(&a, &b) && a.CheckCanMerge(&b);
}

void BoardBase::CellPair(CellData&)
{
    PlayMatchSound();
    PlayerDataModule::Instance().AddTotalPairNum();
    m_Actions.m_FindPairAction();
}

void BoardBase::PlayMatchSound()
{
    AudioManager::Instance().PlayAudioEffect("number_match");
}

void BoardBase::FindCell()
{
    // Only asks for the hint to end; the list itself is emptied in StopGuideHint.
    if (!m_GuideHintList.empty())
        EventManager::Instance().TriggerEvent(EventName::StopGuideHint, true);
}

std::optional<CellDataPair> BoardBase::FindCellDataPair() const
{
    return m_History->TryFindCellPair();
}

void BoardBase::ShowGuideHintAni()
{
    StopGuideHint();
    // The rules are tested first because FindCellDataPair uses them unchecked. If no pair is
    // found, the list stays empty and nothing lights up.
    if (const std::optional<CellDataPair> pair = m_History ? FindCellDataPair() : std::nullopt)
        m_GuideHintList = {pair->first, pair->second};
    for (CellItem* view : ViewsOf(m_GuideHintList))
        view->UpdateHintUI(true);
}

void BoardBase::StopGuideHint()
{
    // Cells whose row has no view are skipped, but they still leave the list.
    for (CellItem* view : ViewsOf(std::exchange(m_GuideHintList, {})))
        view->UpdateHintUI(false);
}

bool BoardBase::CheckCanUseUndo(bool checkPropState) const
{
    return IsPlaying() && m_History->CheckCanUndo() && (!checkPropState || IsPropFree());
}

void BoardBase::Undo(const Step& step)
{
    m_GameScrollRect->StopScrollRectRoll();
    std::vector<CellPos> cells;
    cells.reserve(step.m_DataList.size());
    for (const CellData& cell : step.m_DataList)
        cells.push_back(cell.m_Pos);

    // Only a pair step with at least two cells is shown as a pair; every other step goes to
    // UndoHammer with all its positions, however many there are.
    if (step.m_StepType == StepType::FindPair && cells.size() >= 2)
        UndoFindPair(cells[0], cells[1]);
    else
        UndoHammer(cells);
    EventManager::Instance().TriggerEvent(EventName::StopGuideHint, true);
}
