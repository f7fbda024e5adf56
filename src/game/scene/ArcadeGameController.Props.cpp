/*
 * Connects the four prop buttons to the board and tracks the prop in hand in m_UsePropType. Hammer
 * and bomb take two steps: the click only enters aiming, and a later event either spends the prop
 * through UseHammerProp or drops it through CancelHammerMode. Undo and rocket are spent within
 * their own click. After a hammer, bomb or rocket the value goes back to Coin, and the hint timers
 * that EnterProp stopped are started again.
 */
#include "game/scene/ArcadeGameController.h"

#include "app/audio/AudioManager.h"
#include "app/ui/PropButton.h"
#include "board/ArcadeCollectBoard.h"
#include "game/props/HammerUI.h"
#include "puzzle/rules/ArcadeCollectHistory.h"

namespace
{
constexpr float RocketSeconds = 1.3f;
} // namespace

void ArcadeGameController::InitPropButtons()
{
    const auto checkCanUseUndo = [this] { return m_CollectBoard->CheckCanUseUndo(true); };
    const auto checkCanUseHammer = [this] { return m_CollectBoard->CheckCanUseHammer(); };
    const auto checkCanUseRocket = [this] { return m_CollectBoard->CheckCanUseRocket(); };
    m_UndoPropBtn->AddListener(this, PropType::Undo, checkCanUseUndo, [this] { OnClickUndoPropBtn(); });
    m_HammerPropBtn->AddListener(this, PropType::Hammer, checkCanUseHammer, [this] { OnClickHammerPropBtn(); });
    // The bomb is aimed like the hammer, so it shares the hammer's check.
    m_BombPropBtn->AddListener(this, PropType::Bomb, checkCanUseHammer, [this] { OnClickBombPropBtn(); });
    m_RocketPropBtn->AddListener(this, PropType::Rocket, checkCanUseRocket, [this] { OnClickRocketPropBtn(); });
}

std::array<PropButton*, 4> ArcadeGameController::PropButtons() const
{
    return {m_UndoPropBtn, m_HammerPropBtn, m_BombPropBtn, m_RocketPropBtn};
}

PropButton& ArcadeGameController::ButtonOf(PropType prop) const
{
    switch (prop)
    {
    case PropType::Undo: return *m_UndoPropBtn;
    case PropType::Bomb: return *m_BombPropBtn;
    case PropType::Rocket: return *m_RocketPropBtn;
    // Coin lands here too, so ask while the prop is still in hand.
    default: return *m_HammerPropBtn;
    }
}

void ArcadeGameController::UpdateUndoState()
{
    m_UndoPropBtn->SetEnable(m_CollectBoard->CheckCanUseUndo(false));
}

void ArcadeGameController::OnClickUndoPropBtn()
{
    m_UndoPropBtn->UseDone(true);
    // The history steps back first and hands the board the move to take back. The result is
    // dereferenced, so there must be a move to undo.
    m_CollectBoard->Undo(*m_History->Undo());
    // Counted before the save, which keeps it.
    UpdatePropUse();
    SaveGameHistory();
    UpdateUndoState();
    ShowHintTipText();
}

void ArcadeGameController::EnterProp(PropType prop)
{
    m_UsePropType = prop;
    m_CollectBoard->EnterProp(prop);
    StopHammerAni();
    SetGuideHintTimer(false);
}

void ArcadeGameController::OnClickRocketPropBtn()
{
    EnterProp(PropType::Rocket);
    m_RocketPropBtn->UseDone(true);
    // The rocket is not aimed, so nothing stays in hand after the click; only the hints wait out
    // its 1.3 seconds.
    m_UsePropType = PropType::Coin;
    Invoke(RocketSeconds, [this] { SetGuideHintTimer(true); });
    UpdateUndoState();
    AudioManager::Instance().PlayAudioEffect("prop_rocket");
}

void ArcadeGameController::UseHammerProp()
{
    if (IsAiming())
    {
        m_CollectBoard->UseHammerProp();
        // This has to come before the reset to Coin below, or a bomb would be charged to the
        // hammer's button.
        ButtonOf(m_UsePropType).UseDone(true);
        UpdatePropUse();
    }
    m_UsePropType = PropType::Coin;
    Invoke(HammerUI::HammerUseTime, [this] {
        ShowHintTipText();
        UpdateUndoState();
        SetGuideHintTimer(true);
    });
}

void ArcadeGameController::CancelHammerMode()
{
    if (IsAiming())
        m_CollectBoard->HammerCancel();
    m_UsePropType = PropType::Coin;
    SetGuideHintTimer(true);
}

void ArcadeGameController::UpdatePropUse()
{
    m_History->UpdateUsedPropNum();
}
