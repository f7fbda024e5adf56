/*
 * Sets up the tutorial's scene, runs its clock and decides where the player goes afterwards.
 * OnFirstFrame connects the buttons, the board and the timer, and only then starts the game,
 * because LoadLevel uses all of them and ends by showing the first step. The clock adds up timer
 * ticks in m_UseTime and stands still while the game is paused. Finishing and skipping both store
 * the same flag, which HandOver reads to tell a first run from a repeat.
 */
#include "game/tutorial/FirstGuideController.h"

#include "app/core/ExtensionMethod.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/core/Timer.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "board/GameScrollRect.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/ScoreLabel.h"
#include "game/TapText.h"
#include "game/background/BGCanvas.h"
#include "game/tutorial/FirstGameCompleteUI.h"
#include "game/tutorial/GuideCheckerBoard.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(FirstGuideController);

using Zorvane::AnalyticsManager;

namespace
{
constexpr int ShownRows = 6;
// Has to match the interval given to SetTimer, since one of these is added on each tick.
constexpr TimeSpan OneSecond = TimeSpan::FromSeconds(1);
constexpr float HandOverSeconds = 0.5f;
} // namespace

void FirstGuideController::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_BackBtn, m_GuideMaskBtn, m_GuideMaskCanvasGroup, m_GuideMaskText, m_TapTextRect, m_EggAni,
         m_GuideBubble, m_GuideText, m_HintTipRect, m_HintTipsText, m_ScoreText, m_ScoreTargetRect, m_TimeText,
         m_AddScoreParent, m_AddScorePrefab, m_GameScrollRect, m_CheckerBoard, m_GameCompleteUI);
}

void FirstGuideController::OnFirstFrame()
{
    m_BackBtn->AddListener(this, [this] { OnClickBackBtn(); });
    m_GuideMaskBtn->OnClick(this, [this] { OnClickGuideMaskBtn(); });
    SetMaskShown(false);
    ShowTapText(*m_TapTextRect, LanguageKey::tap_to_continue);

    BoardActions actions;
    actions.m_AddScoreAction = {this, [this](int addScore, Vec2 start, float) { AddScoreEvent(addScore, start); }};
    // Init hands over the scroll rect and InitUI the number of rows. The board's LoadLevel needs
    // both, so they come before StartGame.
    m_CheckerBoard->Init(*m_GameScrollRect, std::move(actions));
    m_CheckerBoard->InitUI(ShownRows);

    m_Timer = ExtensionMethod::CreateTimer(this);
    m_Timer->SetTimer(
        1, [this] { TimerShowEvent(); }, Timer::Forever);

    BGCanvas::Instance().EnterScene();
    AnalyticsManager::SendEvent(AnalyticsEvents::FirstGuide_Scene_Show);
    GameManager::ShowBanner(false);
    StartGame();
}

void FirstGuideController::StartGame()
{
    m_UseTime = TimeSpan::FromSeconds(m_History.m_UseTime);
    AnalyticsManager::SendEvent(AnalyticsEvents::aeo_tutorial_begin);
    LoadLevel();
}

void FirstGuideController::LoadLevel()
{
    m_CheckerBoard->LoadLevel(m_History);
    ShowHintTipText();
    m_ScoreText->Show(m_History.m_Score);
    ShowTimeText();
    m_Timer->Play();
    m_CheckerBoard->SetGameState(GameState::Start);
    // Comes after the board has loaded, because the hint of this step soon searches its cells for
    // a pair.
    ShowGuideStep(0);
}

// ---- The end

void FirstGuideController::GameComplete()
{
    // A repeated call stops here, so the end is reported once and HandOver is not scheduled twice.
    if (m_CheckerBoard->GetGameState() == GameState::Complete)
        return;
    AnalyticsManager::SendEvent(AnalyticsEvents::aeo_tutorial_end);
    m_CheckerBoard->SetGameState(GameState::Complete);
    Invoke(HandOverSeconds, [this] { HandOver(); });
}

void FirstGuideController::HandOver()
{
    // Has to be read before CompleteGuide sets it. The first time through shows the completion
    // screen. With the flag already set, the tutorial state chooses between that screen's tutorial
    // form and going straight home.
    if (!PlayerPrefsUtil::GetBool(GameDefine::FirstGuideOver))
    {
        CompleteGuide();
        m_GameCompleteUI->Show();
    }
    else if (PlayerDataModule::Instance().TutorialState())
        m_GameCompleteUI->TutorialShow();
    else
        SceneController::Instance().LoadScene(GameScene::Home);
}

void FirstGuideController::OnClickBackBtn()
{
    PlayerDataModule::Instance().SetTutorialState(false);
    AnalyticsManager::SendEvent(AnalyticsEvents::aeo_tutorial_skip);
    // Skipping counts as having finished, so the flag is set here too.
    CompleteGuide();
    SceneController::Instance().LoadScene(GameScene::Home);
}

void FirstGuideController::CompleteGuide()
{
    PlayerPrefsUtil::SetBool(GameDefine::FirstGuideOver, true);
}

// ---- The clock

void FirstGuideController::TimerShowEvent()
{
    m_UseTime = m_UseTime + OneSecond;
    ShowTimeText();
}

void FirstGuideController::ShowTimeText()
{
    // Whole hours in total, so they run on past 24. 59 minutes and 59 seconds give "59:59", and
    // 3661 seconds give "01:01:01".
    const int hours = static_cast<int>(m_UseTime.TotalHours());
    const std::string hoursText = hours > 0 ? Format("{0:d2}:", hours) : "";
    m_TimeText->SetText(Format("{0}{1:d2}:{2:d2}", hoursText, m_UseTime.Minutes(), m_UseTime.Seconds()));
}

void FirstGuideController::OnFocus(bool hasFocus)
{
    // Focus can change before OnFirstFrame has made the timer or LoadLevel has started it, and
    // then there is nothing to pause.
    if (!m_Timer || !m_Timer->IsPlay())
        return;
    if (hasFocus)
        CloseAllDialog();
    else
        ExistShowDialog();
}

void FirstGuideController::ExistShowDialog()
{
    m_Timer->Pause();
    m_CheckerBoard->GamePause(true);
}

void FirstGuideController::CloseAllDialog()
{
    // A dialog that is still open keeps the game paused when the focus returns.
    if (UIManager::Instance().GetLastOpenUI())
        return;
    m_Timer->Resume();
    m_CheckerBoard->GamePause(false);
}
