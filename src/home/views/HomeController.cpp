/*
 * Sets up the home screen on its first frame, then keeps it current through events. The first
 * frame wires the buttons, fills the dialog queue, draws every part once and registers the
 * handlers; later changes arrive as events that call the same update methods. Those methods read
 * the player's state afresh and keep no copy, so they can run at any time and in any number.
 * One-time matters, such as the guide, the notice mark and the first score post, are remembered in
 * the preferences.
 */
#include "home/views/HomeController.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/core/UserStatusManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/GameServiceIds.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/DoubleRewardObj.h"
#include "app/ui/MoneyButton.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/collection_offers/views/newbie/NewbieItem.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "events/streak_pass_rush/views/streak/WinningStreakActivityBtn.h"
#include "game/background/BGCanvas.h"
#include "game/results/StarPlanetUI.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(HomeController);

using Zorvane::AnalyticsManager;

namespace
{
// For the guide and the score it is the presence of the key that counts, not its value. The notice
// key is read as a bool.
constexpr auto HeroGuideKey = "HeroGuide";
constexpr auto ClickNoticeKey = "ClickRemoveAdsNoticeBtn";
constexpr auto OriginalScoreKey = "UpdateOriginalScore";

constexpr float PadColumnScale = 0.8f;
constexpr float PostScoreDelaySeconds = 1;
constexpr Color NormalTint = Color::FromRgb(0x822CF7);
constexpr Color HeroTint = Color::FromRgb(0x9E20C8);

void Open(const char* event, const char* path, const AnyList& parameters = {})
{
    AnalyticsManager::SendEvent(event);
    UIManager::Instance().ShowUI(path, parameters);
}

void Play()
{
    // Cleared before the scene loads, so that a rush mode left over from earlier does not carry
    // into the arcade level.
    TournamentController::Instance().SetIsInTenRushMode(false);
    SceneController::Instance().LoadScene(GameScene::ArcadeGame);
}

void OpenTutorial()
{
    // In test mode the button leads to the cheat dialog and sends no event.
    if (GameDefine::IsTestMode())
        UIManager::Instance().ShowUI(UIPath::ZCheatDialog);
    else
        Open(AnalyticsEvents::Click_Home_Tutorial, UIPath::GuideDialog);
}

// The counter is lifted above the shop, where it can still be tapped.
void OpenShop()
{
    // A tap on the lifted counter is dropped while a dialog or panel is open, so the shop does not
    // open over itself and no click is counted.
    if (!UIManager::Instance().IsOpenDailogOrPanel())
        Open(AnalyticsEvents::Click_ShopCart_Home, UIPath::ShopPanel, {true});
}

void OpenLeaderboard()
{
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Home_Leaderboard);
    DataSyncManager::Instance().ShowLeaderboard(GameServiceIds::StarLeaderboard());
}
} // namespace

void HomeController::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PlayBtn, m_PlayImage, m_PlayText, m_StageListBtn, m_StageText, m_ScoreText, m_StageInfoText,
         m_StageProgress, m_StarPlanetUI, m_DoubleRewardObj);
    BIND(fields, m_StarPlanetUI);
    BIND(fields, m_StoreBtn, m_SettingBtn, TutorialBtn, m_LeaderboardObj, m_LeaderboardBtn);
    BIND(fields, m_ModeDropdownBtn, m_HeroMarkObj, m_HeroPObj, m_HeroGuideObj);
    BIND(fields, m_LeftGroupRect, m_RightGroupRect, m_WeeklyBonusBtn, m_NoAdsObj, m_NoAdsBtn, m_NoticeMarkObj);
    BIND(fields, m_NumberCarnivalObj, m_NumberCarnivalBtn, m_NumberCarnivalTimeTxt, m_TreasureObj, m_EndlessTreasureBtn,
         m_EndlessTreasureTxt, m_MidNightPartyBtn, m_MidNightPartyTxt, m_TenRushBtn, m_TenRushTimeText,
         m_WinningStreakObj, m_WinningStreakActivityBtn, m_DiziObj, m_NewbieObj, m_NewbieItem);
}

void HomeController::OnFirstFrame()
{
    if (GameManager::IsPad())
    {
        m_LeftGroupRect->SetScale(PadColumnScale);
        m_RightGroupRect->SetScale(PadColumnScale);
    }
    BGCanvas::Instance().RefreshBgEffect(PlayerDataModule::Instance().CurrentGameMode() == GameMode::Hero);
    WireButtons();
    WireEntries();
    m_DoubleRewardObj->OnShow();
    // Must come before UpdateServerTime, which may show the button again when a season is running.
    m_TenRushBtn->SetActive(false);

    // Brings the streak up to date before FillDialogList asks it for unclaimed rewards.
    WinningStreakManager::Instance().CheckActiivty(true);
    // Filled before UpdateServerTime, whose ten rush update adds its dialogs at the end of the
    // queue and may open the front one at once. The other way round, the rush dialogs would come
    // first.
    FillDialogList();
    UpdateServerTime();
    UpdateStageUI();
    // The mark is for a player who has neither tapped the button nor bought anything.
    m_NoticeMarkObj->SetActive(!IsClickNoticeBtn() && !IAPManager::Instance().IsPurchaseUser());
    // The direct calls in this method draw the first state; the handlers bring the changes that
    // come later.
    RegisterEvents();
    UpdateNoAdsState();
    BGCanvas::Instance().EnterScene();

    RetentionAnalytics();
    GameManager::ShowBanner(false);
    AnalyticsManager::SendEvent(AnalyticsEvents::Home_Scene_Show);
    UpdateLeaderboardState();
    // Needed when the tournament was not initialized, since UpdateTenRush then returned before its
    // own call. If a dialog is already open, this does nothing.
    ShowDialogList();

    InitNumberCarnivalUI();
    InitWinningStreakObj();
    UpdateDiziState();
    UpdateNewbieState();
    NewbieManager::Instance().ReportProgressEvent();
    GameManager::SetCurrentGameState(GameState::Ready);
    UserStatusManager::Instance().CheckUserFreeState();
}

void HomeController::OnPause(bool isPaused)
{
    // Only the return to the app matters. Time has passed by then, so the carnival and the ladder
    // are looked up again and not just redrawn.
    if (isPaused)
        return;
    InitNumberCarnivalUI();
    InitTreasureUI();
}

void HomeController::OnDestroy()
{
    // The canvas outlives this screen or goes before it, depending on what is closing, so it is
    // checked before use. The hero effect is turned off so that it does not stay on in the next
    // scene.
    if (BGCanvas::CheckInstance())
        BGCanvas::Instance().RefreshBgEffect(false);
}

void HomeController::WireButtons()
{
    m_PlayBtn->AddListener(this, Play);
    m_StageListBtn->AddListener(this, [] { UIManager::Instance().ShowUI(UIPath::LevelExplorePanel); });
    m_ModeDropdownBtn->AddListener(this, [this] { OnClickModeBtn(); });
    m_WeeklyBonusBtn->AddListener(this,
                                  [] { Open(AnalyticsEvents::Click_Home_Weekly_Bonus, UIPath::DailySignInDialog); });
    m_SettingBtn->AddListener(this, [] { Open(AnalyticsEvents::Click_Home_Setting, UIPath::SettingDialog); });
    TutorialBtn->AddListener(this, OpenTutorial);
    m_StoreBtn->AddListener(this, OpenShop);
    m_NoAdsBtn->AddListener(this, [this] { OnClickNoAdsBtn(); });
    m_LeaderboardBtn->AddListener(this, OpenLeaderboard);
}

void HomeController::RegisterEvents()
{
    EventManager& events = EventManager::Instance();
    events.RegisterEvent(EventName::IAP_EVENT_UPDATE_NO_ADS_STATE, this, &HomeController::UpdateNoAdsState);
    // Stage, language and synced data all feed the same texts, so one full redraw answers the
    // three events.
    for (const char* name : {EventName::UI_STAGE_CHANGE, EventName::UpdateLanguage, EventName::UI_DATA_SYNC})
        events.RegisterEvent(name, this, &HomeController::UpdateStageUI);
    events.RegisterEvent(DataSyncManager::EVENT_AUTHENTICATED, this, &HomeController::UpdateLeaderboardState);
    events.RegisterEvent(EventName::DialogList, this, &HomeController::ShowDialogList);
    events.RegisterEvent(EventName::TEN_RUSH_INIT, this, &HomeController::UpdateTenRush);
    events.RegisterEvent(EventName::UpdateStoreSort, this, &HomeController::OnUpdateStoreSort);
    events.RegisterEvent(EventName::TimeReady, this, &HomeController::UpdateServerTime);
    events.RegisterEvent(EventName::UpdateDiziBtnState, this, &HomeController::UpdateDiziState);
    events.RegisterEvent(EventName::UpdateNewbieBtnState, this, &HomeController::UpdateNewbieState);
}

void HomeController::UpdateStageUI()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Stages and levels count from 0 and are shown from 1: index 0 reads as stage 1.
    const int stage = player.CurrentStageIndex();
    m_ScoreText->SetNumber(player.BestScore(stage));
    m_StageText->SetTerm(LanguageKey::stage_1, stage + 1);
    m_PlayText->SetTerm(LanguageKey::level_1, player.CurrentLevelIndex() + 1);
    m_StarPlanetUI->Show();

    // A stage counts as cleared once a later one is unlocked. With index 3 unlocked, stages 0 to 2
    // are cleared and stage 3 shows its progress.
    const bool isCleared = player.UnlockedStageIndex() > stage;
    if (isCleared)
        m_StageInfoText->SetTerm(LanguageKey::stage_cleared);
    else
        m_StageInfoText->SetTerm(LanguageKey::max_level, player.UnlockedLevelIndex(), GameDefine::ArcadeStageLevel);
    // The cast keeps the fraction: if a stage had 10 levels, index 3 would give 0.3, where whole
    // numbers would give 0. A cleared stage is set to full, because the unlocked level then
    // belongs to a later stage.
    m_StageProgress->SetValue(
        isCleared ? 1 : static_cast<float>(player.UnlockedLevelIndex()) / GameDefine::ArcadeStageLevel);
    UpdateModeUI();
}

void HomeController::UpdateModeUI()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Both tests are needed: while the hero mode is locked, the screen is drawn as normal whatever
    // mode is stored.
    const bool isHero = player.isHeroModeUnlock() && player.CurrentGameMode() != GameMode::Normal;
    m_ModeDropdownBtn->SetActive(player.isHeroModeUnlock());
    m_HeroGuideObj->SetActive(!PlayerPrefsUtil::Exists(HeroGuideKey));
    m_HeroMarkObj->SetActive(isHero);
    m_HeroPObj->SetActive(isHero);
    m_PlayImage->SetColor(isHero ? HeroTint : NormalTint);
}

void HomeController::OnClickModeBtn()
{
    // Stored so that the next UpdateModeUI keeps the guide hidden. Nothing redraws here, so the
    // node is also switched off by hand below.
    PlayerPrefsUtil::SetInt(HeroGuideKey, 1);
    Open(AnalyticsEvents::Click_Home_Mode, UIPath::ModeSelectDialog);
    m_HeroGuideObj->SetActive(false);
}

bool HomeController::IsClickNoticeBtn()
{
    return PlayerPrefsUtil::GetBool(ClickNoticeKey);
}

void HomeController::UpdateNoAdsState()
{
    m_NoAdsObj->SetActive(!IAPManager::Instance().IsPurchaseUser());
}

void HomeController::OnClickNoAdsBtn()
{
    // UpdateNoAdsState does not touch the mark, so it is hidden here, and the stored flag keeps it
    // hidden at the next visit.
    PlayerPrefsUtil::SetBool(ClickNoticeKey, true);
    m_NoticeMarkObj->SetActive(false);
    UIManager::Instance().ShowUI(UIPath::RemoveAdsNoticeDialog);
}

void HomeController::OnUpdateStoreSort(const EventInfo& info)
{
    // The value is checked for its type before the cast, and the button is moved only while home
    // is the current scene.
    if (info.Value.Is<CanvasLayer>() && SceneController::Instance().CurrentScene() == GameScene::Home)
        m_StoreBtn->SetSorting(static_cast<SortingLayer>(info.Value.As<CanvasLayer>()));
}

void HomeController::UpdateLeaderboardState()
{
    const bool isSignedIn = DataSyncManager::Instance().IsAuthenticated();
    m_LeaderboardObj->SetActive(isSignedIn);
    // The key is written only after the delay. Until then, IsRunning keeps a second sign-in event
    // from starting another post.
    if (isSignedIn && !PlayerPrefsUtil::Exists(OriginalScoreKey) && !m_ScorePost.IsRunning())
        m_ScorePost = StartRoutine(DelayPostScore());
}

// The stars that were won before the first sign-in.
Routine HomeController::DelayPostScore()
{
    co_await Wait(PostScoreDelaySeconds);
    DataSyncManager::Instance().PostScoreForLeaderboard(PlayerDataModule::Instance().GetStarNum(),
                                                        GameServiceIds::StarLeaderboard());
    // Written after the post, so a wait that is cut short leaves the key unset and the next
    // signed-in visit tries again.
    PlayerPrefsUtil::SetInt(OriginalScoreKey, 1);
}

void HomeController::RetentionAnalytics()
{
    // Each row pairs a number of days with its own flag, so the milestones do not depend on one
    // another. A player first seen here on day 8 with all flags set sends all three events, the
    // longest first; on day 3 the seven-day row is passed over and stays due.
    const struct
    {
        int m_Days;
        bool (*m_IsDue)();
        void (*m_SetIsDue)(bool);
        const char* m_Event;
    } milestones[] = {
        {7, GameDefine::IsFirstActiveSevenDay, GameDefine::SetIsFirstActiveSevenDay, AnalyticsEvents::ActiveSevenDay},
        {3, GameDefine::IsFirstActiveThreeDay, GameDefine::SetIsFirstActiveThreeDay, AnalyticsEvents::ActiveThreeDay},
        {1, GameDefine::IsFristActiveOneDay, GameDefine::SetIsFristActiveOneDay, AnalyticsEvents::ActiveOneDay},
    };
    const int days = GameManager::ActiveDay();
    for (const auto& milestone : milestones)
    {
        if (days < milestone.m_Days || !milestone.m_IsDue())
            continue;
        // Cleared as the event goes out, so a later visit does not send it again.
        milestone.m_SetIsDue(false);
        AnalyticsManager::SendEvent(milestone.m_Event);
    }
}
