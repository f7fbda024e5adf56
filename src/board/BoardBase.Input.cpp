/*
 * Turns touches on cells into a selection, pairs and prop uses. Cells report taps and swipes
 * through the callbacks, and TryPair hands a match to CellPair. m_FirstCell is the selected cell,
 * m_PressFirstCell the one touched until the direction of the swipe is known, and m_PressCellList
 * holds cells that were swept over without a match. OnUpdate watches for the release, which saves
 * the history and clears the swipe.
 */
#include "board/BoardBase.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "engine/ui/Pointer.h"
#include "puzzle/model/Lists.h"
#include "puzzle/rules/HistoryBase.h"

CellCallbacks BoardBase::MakeCellCallbacks()
{
    // The callbacks hold a bare pointer to this board, so it must outlive the cells that use them.
    return {
        .m_ClickAction = std::bind_front(&BoardBase::ClickCellEvent, this),
        .m_EnterAction = std::bind_front(&BoardBase::EnterCellEvent, this),
        .m_PressEnterAction = std::bind_front(&BoardBase::PressEnterEvent, this),
        .m_PressStartAction = std::bind_front(&BoardBase::PressStartEvent, this),
        .m_PressAction = std::bind_front(&BoardBase::PressCellEvent, this),
    };
}

bool BoardBase::IsInPlay(const CellData& cell) const
{
    return IsPlaying() && !m_History->CheckIsFindLine(cell.m_Pos.line);
}

// ---- Taps and the selection

void BoardBase::ClickCellEvent(CellData& cell)
{
    if (!IsInPlay(cell))
        return;
    // The swipe is cleared even while a prop is at work; only the tap itself is ignored then.
    ClearPressCell();
    ClearPressData(true);
    if (m_IsInProp)
        return;

    if (IsAiming())
    {
        CheckHammer(cell, true, false);
        m_IsFirstHammer = false;
    }
    else if (CellItem* view = GetCellItem(&cell))
        TapCell(cell, *view);
}

void BoardBase::TapCell(CellData& cell, CellItem& view)
{
    // Covers come first, so that a number under ice or a web cannot be selected. Ice that is
    // neither a door nor a planet ignores the tap.
    if (cell.IsStoneIceOrWeb())
    {
        if (cell.IsDoorIce())
            view.DoorIceClick();
        else if (cell.CheckIsPlanet())
            view.PlanetClick();
    }
    else if (cell.IsFindTypeProp())
        UseFindTypeProp(cell);
    else if (cell.IsFindTypeReward())
        view.UseFindTypeReward();
    else if (cell.IsFindNum())
        view.ShakeFindText();
    else if (cell.IsNotFindNum() && !TryPair(cell))
        SetFirstCell(&cell);
}

bool BoardBase::TryPair(CellData& cell)
{
    if (!m_FirstCell || !CheckIsPair(*m_FirstCell, cell))
        return false;
    // The first cell is cleared only afterwards, since CellPair still reads it.
    CellPair(cell);
    m_FirstCell = nullptr;
    return true;
}

void BoardBase::SetFirstCell(CellData* cell)
{
    EventManager::Instance().TriggerEvent(EventName::PlanetCloseProgress);
    if (!cell)
        return;
    UpdateCheckedUI(m_FirstCell, false);
    // Choosing the selected cell again deselects it, and OnRelease relies on this. Null changes
    // nothing, so it cannot be used to deselect.
    m_FirstCell = cell == m_FirstCell ? nullptr : cell;
    UpdateCheckedUI(m_FirstCell, true);
}

void BoardBase::UpdateCheckedUI(const CellData* cell, bool isChecked)
{
    if (CellItem* view = GetCellItem(cell))
        view->UpdateCheckedUI(isChecked);
}

// ---- Swipes

bool BoardBase::CanSwipe(const CellData& cell) const
{
    return IsInPlay(cell) && cell.CanPairNotFindNum() && IsPropFree() && PlayerDataModule::Instance().DragState();
}

SwipeType BoardBase::PressEnterEvent(CellData& cell, bool isDown)
{
    if (!IsInPlay(cell) || !cell.CanPairNotFindNum() || m_IsInPress || m_IsInProp)
        return SwipeType::CantStart;

    if (const CellData* pressed = std::exchange(m_PressFirstCell, nullptr))
    {
        const CellPos way = cell.m_Pos - pressed->m_Pos;
        return std::abs(way.line) > std::abs(way.column) ? SwipeType::Vertical : SwipeType::Horizontal;
    }
    if (!isDown)
        return SwipeType::None;
    if (IsPropFree() && TryPair(cell))
        return SwipeType::FindPair;
    m_PressFirstCell = cell;
    return SwipeType::CanStart;
}

void BoardBase::PressStartEvent(CellData& cell)
{
    if (m_IsInPress || !CanSwipe(cell))
        return;
    // A swipe that starts on the selected cell must not go through SetFirstCell, which would
    // deselect it at once. The flag leaves that to the release.
    m_IsPressStartSame = &cell == m_FirstCell;
    if (!m_IsPressStartSame)
    {
        if (TryPair(cell))
            return;
        SetFirstCell(&cell);
    }
    EnterPressMode();
}

void BoardBase::PressCellEvent(CellData& cell)
{
    if (!m_IsInPress || !CanSwipe(cell) || &cell == m_FirstCell || Lists::Contains(m_PressCellList, Ref(cell)))
        return;

    // There is no first cell after a pair made during this swipe, so the next cell becomes the
    // first.
    if (!m_FirstCell)
        SetFirstCell(&cell);
    else if (TryPair(cell))
    {
        // The swipe goes on, so the next cell that it enters may start another pair.
        ClearPressData(false);
    }
    else
    {
        m_PressCellList.emplace_back(cell);
        UpdateCheckedUI(&cell, true);
    }
}

void BoardBase::EnterPressMode()
{
    m_PressCellList.clear();
    m_IsInPress = true;
    m_GameScrollRect->SetIsInPress(true);
}

void BoardBase::ExitPressMode()
{
    m_IsInPress = false;
    m_GameScrollRect->SetIsInPress(false);
}

void BoardBase::ClearPressCell()
{
    m_PressFirstCell = nullptr;
}

void BoardBase::ClearPressData(bool pressOver)
{
    for (CellItem* view : ViewsOf(std::exchange(m_PressCellList, {})))
        view->UpdateCheckedUI(false);
    // While another prop type is in use, press mode is left as it is and the prop ends it.
    if (pressOver && m_UsePropType == PropType::Coin)
        ExitPressMode();
    m_IsPressStartSame = false;
}

void BoardBase::OnUpdate()
{
    if (Pointer::WasReleasedThisFrame() && m_History)
        OnRelease();
}

// A swipe ends with its touch in any state: losing the focus pauses the level and lifts the finger at once.
void BoardBase::OnRelease()
{
    if (IsPlaying())
        m_Actions.m_SaveHistoryAction();
    // This deselects the first cell when the swipe crossed cells that did not match, or began on
    // the selected cell. A touch that only chose a new cell leaves it selected. It must run before
    // ClearPressData, which resets both the list and the flag.
    if (m_IsInPress && (!m_PressCellList.empty() || m_IsPressStartSame))
        SetFirstCell(m_FirstCell);
    ClearPressData(m_IsInPress);
}
