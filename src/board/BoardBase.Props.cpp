/*
 * Runs a prop from the moment it is chosen until the board is free again. EnterProp puts it in
 * hand, CheckHammer turns the cell under the finger into an aim in m_HammerData, and UseHammerProp
 * starts the swing, which leads to the strike and to EndStrike. PropType::Coin stands for no prop,
 * and m_IsInProp is up only between the confirmation and the end of the strike, so a free board
 * needs both tests.
 */
#include "board/BoardBase.h"

#include "app/core/EventManager.h"
#include "board/CellItem.h"
#include "board/GameScrollRect.h"
#include "puzzle/rules/HistoryBase.h"

namespace
{
// From the confirmation to the strike, and from that until the board is free again.
constexpr float SwingSeconds = 0.8f;
constexpr float StrikeSeconds = 0.4f;
} // namespace

bool BoardBase::IsPropFree() const
{
    return !m_IsInProp && m_UsePropType == PropType::Coin;
}

bool BoardBase::CheckCanUseHammer() const
{
    return IsPlaying() && IsPropFree();
}

bool BoardBase::CheckCanUseRocket() const
{
    return IsPlaying() && IsPropFree();
}

void BoardBase::EnterProp(PropType prop)
{
    m_UsePropType = prop;
    m_IsInProp = false;
    if (IsAiming() || prop == PropType::Rocket)
        m_GameScrollRect->SetIsScroll(false);
    // Handing over the selected cell deselects it, so a number picked earlier is not taken for an
    // aim.
    SetFirstCell(m_FirstCell);
    EventManager::Instance().TriggerEvent(EventName::StopGuideHint, false);
    EnterPressMode();
}

void BoardBase::UseFindTypeProp(CellData& cell)
{
    SetFirstCell(m_FirstCell);
    ClearPressData(false);
    if (cell.IsPropAirplane())
        UseAirplane(cell);
    else if (cell.m_FindType == FindType::ObstacleBreak)
        UseObstacleBreak(cell);
    else
        UseElimCross(cell);
}

// ---- The hammer and the bomb

void BoardBase::FirstCheckHammer(CellData& cell)
{
    CheckHammer(cell, true, true);
    if (!m_HammerData)
        return;
    m_IsFirstHammer = true;
    EventManager::Instance().TriggerEvent(EventName::ShowPropUseUI, m_UsePropType);
}

void BoardBase::EnterCellEvent(CellData& cell)
{
    if (!IsInPlay(cell) || m_IsInProp || !IsAiming())
        return;
    CheckHammer(cell, false, false);
    m_IsFirstHammer = false;
}

void BoardBase::CheckHammer(CellData& cell, bool isPlayAni, bool isShowArrows)
{
    // Dragging within the aimed cell changes nothing, except while the aim is still the board's
    // own: then the same cell passes once, and the aim is shown again without arrows.
    if (&cell == m_FirstCell && !m_IsFirstHammer && !isShowArrows)
        return;
    const std::optional<HammerData> aim = m_History->GetHammerCell(&cell, m_UsePropType == PropType::Hammer);
    // A cell that gives no aim leaves the previous one in force.
    if (!aim)
        return;

    m_FirstCell = cell;
    m_HammerData = aim;
    EventManager::Instance().TriggerEvent(EventName::UpdateHammerBtnState, aim->m_TargetCount);
    if (CellItem* corner = GetCellItem(aim->m_HammerCell))
        corner->UpdateHammerShowUI(*aim, isPlayAni, isShowArrows);
    EventManager::Instance().TriggerEvent(EventName::PlanetCloseProgress);
    if (!isPlayAni)
        DOBombMove();
}

void BoardBase::HammerCancel()
{
    if (m_IsInProp)
        return;
    // Without a prop in hand, m_FirstCell is a selection, and stays one.
    if (IsAiming())
        m_FirstCell = nullptr;
    m_UsePropType = PropType::Coin;
    m_IsFirstHammer = false;
    m_HammerData.reset();
    ExitPressMode();
    m_GameScrollRect->SetIsScroll(true);
}

void BoardBase::UseHammerProp()
{
    // A second confirmation during the swing is ignored.
    if (std::exchange(m_IsInProp, true))
        return;
    // With an aim, UseHammer runs after 0.8 s and the base one frees the board 0.4 s later, 1.2 s
    // in all. Without an aim, nothing is struck and the prop is put away after 0.8 s.
    After(SwingSeconds, [this] { m_HammerData ? UseHammer() : EndStrike(); });
}

void BoardBase::UseHammer()
{
    m_Actions.m_SaveHistoryAction();
    PlayMatchSound();
    After(StrikeSeconds, [this] { EndStrike(); });
}

void BoardBase::EndStrike()
{
    // Lowered first, because HammerCancel returns at once while it is up.
    m_IsInProp = false;
    HammerCancel();
}
