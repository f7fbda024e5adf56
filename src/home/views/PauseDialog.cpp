/*
 * Turns each button of the pause dialog into a way out of it. Resume and close just close; home
 * leaves for another scene, by a separate path in the ten rush mode. A restart does not happen
 * here: the click notes what would be lost and closes, and OnCloseOver then opens the dialog that
 * asks about it.
 */
#include "home/views/PauseDialog.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(PauseDialog);

using Zorvane::AnalyticsManager;

void PauseDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_HomeBtn, m_ResumeBtn, m_RestartBtn);
}

void PauseDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { OnClickResumeBtn(); });
    m_ResumeBtn->AddListener(this, [this] { OnClickResumeBtn(); });
    m_HomeBtn->AddListener(this, [this] { OnClickHomeBtn(); });
    m_RestartBtn->AddListener(this, [this] { OnClickRestartBtn(); });
}

void PauseDialog::OnShow(const AnyList& parameters)
{
    m_LevelType = parameters[0].As(m_LevelType);
    AnalyticsManager::SendEvent(AnalyticsEvents::Dialog_Pause_Show, EnumName(m_LevelType));
}

void PauseDialog::OnClickHomeBtn()
{
    // A rush level has its own event and its own destination, so it returns before the arcade's
    // back-to-home event is sent.
    if (PlayerDataModule::Instance().CurrentGameMode() == GameMode::TenRush)
    {
        LeaveTenRushLevel();
        return;
    }
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Pause_Home, EnumName(m_LevelType));
    CloseSelf();
    EventManager::Instance().TriggerEvent(EventName::ArcadeGameBackToHome);
    SceneController::Instance().LoadScene(GameScene::Home);
    GameManager::ShowHomeDialog();
}

// The lobby is only for a player who is in the running.
void PauseDialog::LeaveTenRushLevel()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Game_Back);
    CloseSelf();
    TournamentController& tournament = TournamentController::Instance();
    // A best score of 120 with time left leads to the rush scene; a score of 0, or a season out of
    // time, leads home.
    const bool isRanked = tournament.GetLocalBestScore() != 0 && !tournament.TenRushOutOfTime();
    // The mode and the scene come from the same value, so they cannot disagree.
    tournament.SetIsInTenRushMode(isRanked);
    SceneController::Instance().LoadScene(isRanked ? GameScene::TenRush : GameScene::Home);
}

void PauseDialog::OnClickResumeBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Pause_Resume, EnumName(m_LevelType));
    CloseSelf();
}

void PauseDialog::OnClickRestartBtn()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Pause_Restart, EnumName(m_LevelType));
    // These flags are set before CloseSelf because OnCloseOver reads them. Only a restart sets
    // them, so the other buttons are followed by no dialog.
    m_NeedRestart = true;
    m_HaveNumbers = PlayerDataModule::Instance().NumberCarnivalArcadeAmount() > 0;
    m_HaveWinningStreak = WinningStreakManager::Instance().GetWinningStreakCount() > 0;
    CloseSelf();
}

void PauseDialog::OnCloseOver()
{
    // A loss is asked about first, and the plain question comes only when nothing is at stake. The
    // restart flag needs no test here, since the other two are set together with it.
    if (m_HaveNumbers || m_HaveWinningStreak)
        UIManager::Instance().ShowUI(UIPath::NumberCarnivalLoseDialog, {m_HaveNumbers, m_HaveWinningStreak});
    else if (m_NeedRestart)
        UIManager::Instance().ShowUI(UIPath::ConfirmNewGameDialog, {m_LevelType});
}
