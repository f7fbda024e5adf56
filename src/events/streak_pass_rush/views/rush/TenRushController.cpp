/*
 * Fills the lobby once on the first frame and then reacts to taps and to RefreshLocalPlayerPhoto.
 * Players come from TournamentController, the level and score from PlayerDataModule. ShowPlayers
 * serves both the first drawing and later refreshes, so the podium, the player's own row and the
 * leaderboard button change together. The back and play buttons set the ten rush mode before they
 * load the next scene.
 */
#include "events/streak_pass_rush/views/rush/TenRushController.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/localisation/LanguageKey.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/DoubleRewardObj.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/views/rush/TenRushPlayerView.h"
#include "events/streak_pass_rush/views/rush/TenRushSeason.h"
#include "events/streak_pass_rush/views/rush/TenRushShowReward.h"
#include "game/background/BGCanvas.h"

REGISTER_COMPONENT(TenRushController);

void TenRushController::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_SeasonText, m_SeasonTimeText, m_LevelText, m_CurrentScoreText, m_TopObjs, m_SelfObj);
    BIND(fields, m_TopRewardBtns, m_BackBtn, m_RulesBtn, m_LeaderboardBtn, m_PlayBtn, m_Btn);
    BIND(fields, m_DoubleRewardObj, m_TenRushShowReward);
}

void TenRushController::OnFirstFrame()
{
    GameManager::ShowBanner(false);
    TournamentController::Instance().SetIsInTenRushMode(true);
    BGCanvas::Instance().EnterScene();

    // Buttons are wired once here, while the drawing below is split into methods that can run
    // again.
    WireButtons();
    m_DoubleRewardObj->OnShow();
    RefreshUIData();
    TenRushSeason::ShowTitle(*m_SeasonText);
    ShowTenRushTimeUI();
    EventManager::Instance().RegisterEvent(EventName::RefreshLocalPlayerPhoto, this,
                                           &TenRushController::ResetLocalPhoto);
}

void TenRushController::WireButtons()
{
    m_BackBtn->AddListener(this, [this] { OnCloseBtnClick(); });
    m_PlayBtn->AddListener(this, [this] { OnPlayBtnClick(); });
    m_RulesBtn->AddListener(this, [this] { OnRulesBtnClick(); });
    m_LeaderboardBtn->AddListener(this, [this] { OnLeaderboardBtnClick(); });
    m_Btn->OnClick(this, [this] { OnBtnClick(); });

    int rank = 0;
    // Each listener copies its rank after the increment, so the buttons get 1, 2 and 3 in their
    // order. A capture by reference would point to a local that is gone by the time of the tap.
    // The button's position is read at the tap.
    for (const Ref<ButtonTouchEffect>& button : m_TopRewardBtns)
        button->AddListener(this,
                            [this, button, rank = ++rank] { OnClickTopRewardClick(rank, button->WorldPosition()); });
}

void TenRushController::RefreshUIData()
{
    ShowPlayers();
    const PlayerDataModule& player = PlayerDataModule::Instance();
    m_CurrentScoreText->SetNumber(player.GetStarNum());
    // The index counts from 0, so index 0 is shown as level 1.
    m_LevelText->SetTerm(LanguageKey::level_1, player.CurrentLevelIndex() + 1);
}

void TenRushController::ShowTenRushTimeUI()
{
    TenRushSeason::ShowTimeLeft(*m_SeasonTimeText);
}

// The player's rows are drawn from the leaderboard again, so a new name or avatar shows wherever they stand.
void TenRushController::ResetLocalPhoto()
{
    ShowPlayers();
}

void TenRushController::ShowPlayers()
{
    const TournamentController& tournament = TournamentController::Instance();
    // Places count from 0 while the reward buttons count ranks from 1: place 0 is drawn by the
    // view for rank 1.
    for (int place = 0; place < std::ssize(m_TopObjs); ++place)
        m_TopObjs[place]->Show(tournament.TenRushRankData(place));

    const bool hasRows = !tournament.TenRushLeadBoard().empty();
    const LeadBoardData& self = tournament.TenRushSelf();
    // The own row gets null when the leaderboard is empty or the score is negative. A score of 0
    // still counts as a row.
    m_SelfObj->Show(hasRows && self.score >= 0 ? &self : nullptr);
    m_LeaderboardBtn->SetActive(hasRows);
}

void TenRushController::OnClickTopRewardClick(int topRank, Vec2 worldPosition)
{
    // exchange stores the new rank and returns the old one. m_TopRank starts at 0, so the first
    // tap always counts as different; tapping rank 2 twice gives true, then false.
    const bool diff = std::exchange(m_TopRank, topRank) != topRank;
    m_TenRushShowReward->Show(TournamentController::GetReward(topRank), worldPosition, diff);
}

void TenRushController::OnCloseBtnClick()
{
    // Cleared before Home loads, so that scene already starts outside the mode.
    TournamentController::Instance().SetIsInTenRushMode(false);
    SceneController::Instance().LoadScene(GameScene::Home);
}

void TenRushController::OnPlayBtnClick()
{
    // The mode has to be on when the arcade scene starts, as that is how the level is told to
    // belong to the ten rush.
    TournamentController::Instance().SetIsInTenRushMode(true);
    SceneController::Instance().LoadScene(GameScene::ArcadeGame);
}

void TenRushController::OnRulesBtnClick()
{
    UIManager::Instance().ShowUI(UIPath::TenRushRulesDialog);
}

void TenRushController::OnLeaderboardBtnClick()
{
    UIManager::Instance().ShowUI(UIPath::TenRushLeaderBoardDialog);
}

void TenRushController::OnBtnClick()
{
    // Reached by a tap that none of the controls above this button has taken, and closes the
    // reward bubble.
    m_TenRushShowReward->OnClose();
}
