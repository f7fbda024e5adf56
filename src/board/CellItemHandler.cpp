/*
 * Turns the pointer events on one cell into the board's callbacks, telling a tap from a press and
 * from a scroll. A touch on a number may start a wait of 0.1 seconds; press mode begins when that
 * runs out or when the finger moves sideways, and a vertical move cancels it. Cancelling goes
 * through an event, because the waiting handler may belong to another cell than the one touched
 * now. Drags are also passed on to the scroll view, if there is one.
 */
#include "board/CellItemHandler.h"

#include "app/core/EventManager.h"
#include "app/core/ExtensionMethod.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "puzzle/model/CellData.h"

REGISTER_COMPONENT(CellItemHandler);

namespace
{
constexpr float BoardMargin = 29;
constexpr float PressSeconds = 0.1f;

// Distances on a screen of this width.
constexpr float ReferenceWidth = 1080;
constexpr float SweepDistance = 40;
constexpr float ScrollDistance = 60;

void StopEveryPress()
{
    EventManager::Instance().TriggerEvent(EventName::GameStopPressCoroutine);
}

// An empty callback or an unbound cell is passed over, so callers need not check for either.
void Tell(const CellCallbacks::CellAction& action, CellData* cellData)
{
    if (action && cellData)
        action(*cellData);
}
} // namespace

void CellItemHandler::Init(int column)
{
    m_HitPadding = {};
    // Column 0 gets 29 on its left, LastColumn gets 29 on its right, and the columns between get
    // nothing.
    m_HitPadding.left = column == 0 ? BoardMargin : 0;
    m_HitPadding.right = column == LastColumn ? BoardMargin : 0;
}

void CellItemHandler::Init(ScrollView* scrollRect, const CellCallbacks& callbacks, Callback<void()> pressExistAction)
{
    m_ScrollRect = scrollRect;
    m_Callbacks = callbacks;
    m_PressExistAction = std::move(pressExistAction);
}

void CellItemHandler::Show(CellData* cellData)
{
    // Binding the same cell again keeps a pending press. Another cell or null cancels it, or the
    // press would start for a cell that was never touched.
    if (cellData != m_CellData)
        StopPressCoroutine();
    m_CellData = cellData;
    SetBlocksPointer(cellData != nullptr);
}

void CellItemHandler::OnDisable()
{
    StopPressCoroutine();
}

bool CellItemHandler::HasNumber() const
{
    return m_CellData && m_CellData->HasValue();
}

PointerKind CellItemHandler::Handles() const
{
    return PointerKind::Press | PointerKind::Click | PointerKind::Hover | PointerKind::Drag;
}

void CellItemHandler::OnPointerDown(const PointerEvent&)
{
    StopEveryPress();
    // Both flags describe a single touch. They are reset before the early return, or the coming
    // click would be judged by the touch before.
    m_IsPress = false;
    m_IsEnterChecked2 = false;
    if (!HasNumber() || !PlayerDataModule::Instance().DragState() || !m_Callbacks.m_PressEnterAction)
        return;

    // FindPair means that the touch itself has made the pair, so its click must be swallowed.
    // CanStart begins the wait, and after other answers the touch can still end as a plain click.
    // The `true` marks a touch, where OnPointerEnter passes `false`.
    const SwipeType answer = m_Callbacks.m_PressEnterAction(*m_CellData, true);
    if (answer == SwipeType::FindPair)
        m_IsEnterChecked2 = true;
    else if (answer == SwipeType::CanStart)
        StartPressCortinue();
}

void CellItemHandler::OnPointerClick(const PointerEvent& event)
{
    StopEveryPress();
    // Only the binding is checked, not the number, so a cell without a number still reports its
    // click.
    if (!m_CellData || std::exchange(m_IsEnterChecked2, false))
        return;
    // Once press mode has begun here, as after holding for longer than 0.1 seconds, the release is
    // no tap. Neither is one that ends a drag.
    if (!std::exchange(m_IsPress, false) && !event.m_IsDragging)
        Tell(m_Callbacks.m_ClickAction, m_CellData);
}

void CellItemHandler::OnPointerEnter(const PointerEvent& event)
{
    StopEveryPress();
    // Placed before the number check, so that m_EnterAction also hears of cells without a number.
    HammerBombEnter(event);
    if (!HasNumber())
        return;
    m_IsPress = false;
    m_IsEnterChecked2 = false;

    if (m_Callbacks.m_PressEnterAction)
    {
        // None and Vertical return before m_PressAction is told. Other answers go on to it, as
        // does a board that has no m_PressEnterAction.
        switch (m_Callbacks.m_PressEnterAction(*m_CellData, false))
        {
        case SwipeType::None: return;
        case SwipeType::Vertical: return StopEveryPress();
        case SwipeType::Horizontal: EventManager::Instance().TriggerEvent(EventName::GameStartPressMode); break;
        default: break;
        }
    }
    Tell(m_Callbacks.m_PressAction, m_CellData);
}

void CellItemHandler::HammerBombEnter(const PointerEvent& event)
{
    if (event.m_IsDragging)
        Tell(m_Callbacks.m_EnterAction, m_CellData);
}

void CellItemHandler::OnPointerExit(const PointerEvent&)
{
    if (HasNumber())
        m_PressExistAction();
}

void CellItemHandler::OnDragPossible(const PointerEvent& event)
{
    if (m_ScrollRect)
        m_ScrollRect->OnDragPossible(event);
}

void CellItemHandler::OnBeginDrag(const PointerEvent& event)
{
    if (m_ScrollRect)
        m_ScrollRect->OnBeginDrag(event);
    // Sent on every drag that begins on a cell, whether or not the board scrolls.
    EventManager::Instance().TriggerEvent(EventName::PlanetCloseProgress);
    CheckIsDragHorizontal(event);
}

void CellItemHandler::OnDrag(const PointerEvent& event)
{
    if (m_ScrollRect)
        m_ScrollRect->OnDrag(event);
    CheckIsDragHorizontal(event);
}

void CellItemHandler::OnEndDrag(const PointerEvent& event)
{
    if (m_ScrollRect)
        m_ScrollRect->OnEndDrag(event);
}

void CellItemHandler::CheckIsDragHorizontal(const PointerEvent& event)
{
    // With no wait pending there is nothing left to decide, so the rest of a drag changes nothing
    // here.
    if (!m_CheckDragCoroutine)
        return;

    // On a screen 540 wide the factor is 2, so 25 pixels count as 50. Sideways that is over 40 and
    // starts press mode; vertically it is under 60, and the wait goes on. A move of equal parts
    // counts as vertical.
    const Vec2 moved = (event.m_Position - event.m_PressPosition) * (ReferenceWidth / World::Instance().ScreenSize().x);
    const bool isSideways = std::abs(moved.x) > std::abs(moved.y);
    if (isSideways && std::abs(moved.x) > SweepDistance)
        GameStartPressMode();
    else if (!isSideways && std::abs(moved.y) > ScrollDistance)
        StopEveryPress();
}

// Only the handler with a pending press listens, so that a touch does not call on every cell of the board.
void CellItemHandler::StartPressCortinue()
{
    // A filled m_CheckDragCoroutine goes with both registrations, and StopPressCoroutine ends all
    // three together. OnPointerDown stops every press beforehand, so nothing is registered twice.
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::GameStartPressMode, this, &CellItemHandler::GameStartPressMode);
    events.RegisterEvent(EventName::GameStopPressCoroutine, this, &CellItemHandler::StopPressCoroutine);
    m_CheckDragCoroutine = ExtensionMethod::DelayInvoke(
        this, [this] { GameStartPressMode(); }, PressSeconds);
}

void CellItemHandler::GameStartPressMode()
{
    if (!m_CheckDragCoroutine)
        return;
    // Ends the wait and the listening before the callback, so that a sweep and the timer cannot
    // both start the same press.
    StopPressCoroutine();
    m_IsPress = true;
    Tell(m_Callbacks.m_PressStartAction, m_CellData);
}

void CellItemHandler::StopPressCoroutine()
{
    if (!m_CheckDragCoroutine)
        return;
    // Reached also from inside the delayed call when its time is up, and from the stop event that
    // is unregistered just below.
    std::exchange(m_CheckDragCoroutine, std::nullopt)->Stop();
    EventManager::Instance().RemoveEvent(EventName::GameStartPressMode, this);
    EventManager::Instance().RemoveEvent(EventName::GameStopPressCoroutine, this);
}
