/*
 * Brings the puzzle scene up and routes what happens in it. OnCreate prepares the timers and
 * registers the event handlers; OnFirstFrame lays out the screen, connects the buttons, gives the
 * board its callbacks and starts the first round. After that, control comes in through events,
 * button clicks and the board's callbacks, which lead to the handlers for level, hints, score,
 * outcome and props. The last two methods force a win or a loss for testing.
 */
#include "game/scene/ArcadeGameController.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/MoneyButton.h"
#include "app/ui/PropButton.h"
#include "app/ui/UIManager.h"
#include "board/ArcadeCollectBoard.h"
#include "board/BoardShakeData.h"
#include "board/GameScrollRect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/views/carnival/NumberCarnivalCollectAni.h"
#include "game/ScoreLabel.h"
#include "game/background/BGCanvas.h"
#include "game/booster/BoostUseUI.h"
#include "game/goals/CollectUI.h"
#include "game/results/ArcadeCompleteUI.h"
#include "game/results/ArcadeFailureUI.h"
#include "home/rules/IAPManager.h"
#include "puzzle/rules/ArcadeCollectHistory.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ArcadeGameController);

using Zorvane::AnalyticsManager;

namespace
{
constexpr float EnterHueSeconds = 0.5f;

// The layer's value is the index into this table, and it is not range checked. The entries must
// therefore stay in the order of CanvasLayer's values, and a layer past the fifth needs an entry
// of its own.
SortingLayer SortingLayerOf(CanvasLayer layer)
{
    constexpr SortingLayer Layers[] = {SortingLayer::Default, SortingLayer::UI, SortingLayer::UpUI,
                                       SortingLayer::Dialog, SortingLayer::UpDialog};
    return Layers[static_cast<int>(layer)];
}
} // namespace

// Defaulted here and not in the header, because destroying m_History needs the full
// ArcadeCollectHistory, which the header only declares.
ArcadeGameController::ArcadeGameController() = default;
ArcadeGameController::~ArcadeGameController() = default;

void ArcadeGameController::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_CollectBoard, m_GameScrollRect, m_CollectUI, m_BoostUseUI, m_CompleteUI, m_FailureUI,
         m_NumberCarnivalCollectAni);
    BIND(fields, m_PauseBtn, m_TutorialBtn, m_StoreBtn, m_UndoPropBtn, m_HammerPropBtn, m_BombPropBtn, m_RocketPropBtn);
    BIND(fields, m_ScoreRow, m_LevelText, m_LevelTextPad, m_ScoreText, m_AddScoreParent, m_AddScorePrefab,
         m_HintTipsText, m_HintTipsCG, m_ScoreSpeedObj, m_SpeedText);
    BIND(fields, m_BottomUI, m_BoardRect, m_OfferRT, m_TargetRT, m_HammerCenterRT, m_HammerTopRT, m_PhoneOnlyObjs);
}

void ArcadeGameController::OnCreate()
{
    // The timers come first, so that no event handler can run ahead of InitTimers.
    InitTimers();
    RegisterLevelEvents();
    RegisterPlayEvents();
}

void ArcadeGameController::RegisterLevelEvents()
{
    // Takes a member function or a lambda. The lambdas below serve where the event's value has to
    // be unpacked into a typed argument, or where one event has two things to do.
    const auto on = [this](const char* name, auto handler) {
        EventManager::Instance().RegisterEvent(name, this, handler);
    };
    on(EventName::ArcadeReady, &ArcadeGameController::GameReady);
    on(EventName::UseBoost, [this](const EventInfo& info) { UseBoost(info.Value.As<BoostPropType>()); });
    // GameStart is overloaded, and this one takes the booster. The overload without arguments is
    // reached through BoostUIShowDone, once the booster has been shown.
    on(EventName::ArcadeStart, [this](const EventInfo& info) { GameStart(info.Value.As<BoostPropType>()); });
    on(EventName::BoostAniDone, &ArcadeGameController::BoostAniDone);
    on(EventName::BoostUIShowDone, &ArcadeGameController::BoostUIShowDone);
    on(EventName::CompleteEggAniDone, &ArcadeGameController::PlayCompleteAni);
    // A restart that does not say how the level is entered counts as coming from Home.
    on(EventName::ArcadeRestart, [this](const EventInfo& info) { GameRestart(info.Value.As(EnterType::Home)); });
    on(EventName::ArcadeRevive, &ArcadeGameController::GameRevive);
    on(EventName::UI_EVENT_EXIST_SHOW_DIALOG, &ArcadeGameController::ExistShowDialog);
    on(EventName::UI_EVENT_CLOSE_ALL_DIALOG, &ArcadeGameController::CloseAllDialog);
    on(EventName::UpdateStoreSort, &ArcadeGameController::OnUpdateStoreSort);
    // The controller and the board each have a part of the bottom of the screen that depends on
    // ads, so both are refreshed.
    on(EventName::IAP_EVENT_UPDATE_NO_ADS_STATE, [this] {
        UpdateBottomAd();
        m_CollectBoard->UpdateBottomUI();
    });
    // Outside test mode the cheat events have no handler here, so sending them does not reach the
    // forced win or loss.
    if (GameDefine::IsTestMode())
    {
        on(EventName::ClickCheatCompleteBtn, &ArcadeGameController::OnClickCompleteBtn);
        on(EventName::ClickCheatFailureBtn, &ArcadeGameController::OnClickFailureBtn);
    }
}

void ArcadeGameController::RegisterPlayEvents()
{
    const auto on = [this](const char* name, auto handler) {
        EventManager::Instance().RegisterEvent(name, this, handler);
    };
    on(EventName::ArcadeCancelHammerMode, &ArcadeGameController::CancelHammerMode);
    on(EventName::ArcadeUseHammerProp, &ArcadeGameController::UseHammerProp);
    on(EventName::UpdateUndoState, &ArcadeGameController::UpdateUndoState);
    on(EventName::StopGuideHint, [this](const EventInfo& info) { StopGuideHint(info.Value.As<bool>()); });
    on(EventName::FindPairCollectEvent, &ArcadeGameController::FindPairCollectEvent);
    on(EventName::UpdateAutoHintState, &ArcadeGameController::UpdateAutoHintState);
    on(EventName::GuideStart, [this](const EventInfo& info) { GuideStart(info.Value.As<bool>()); });
    on(EventName::NumberCarnivalCollectNum, &ArcadeGameController::OnCollectNumber);
    on(EventName::DOBoardShake, &ArcadeGameController::DoBoardShake);
}

void ArcadeGameController::OnFirstFrame()
{
    // The tablet layout is applied before the board is initialised and the first level made ready.
    if (GameManager::IsPad())
        ApplyPadLayout();
    InitButtons();
    InitPropButtons();

    BGCanvas& background = BGCanvas::Instance();
    background.EnterScene();
    background.RefreshHomeEffect(false);
    background.DOEnterAni(PlayerDataModule::Instance().GetTotalScore(), EnterHueSeconds);
    AnalyticsManager::SendEvent(AnalyticsEvents::Arcade_Scene_Show);

    // The board reports back only through these actions: points, a request to save, a pair found,
    // a win and a loss. They must be in place before GameReady below brings in a level, since play
    // on it leads to them.
    m_CollectBoard->Init(*m_GameScrollRect,
                         {.m_AddScoreAction = {this, std::bind_front(&ArcadeGameController::AddScoreEvent, this)},
                          .m_SaveHistoryAction = {this, [this] { SaveGameHistory(); }},
                          .m_FindPairAction = {this, [this] { FindPairNum(); }},
                          .m_CompleteAction = {this, std::bind_front(&ArcadeGameController::GameComplete, this)},
                          .m_FailureAction = {this, [this] { GameFailure(); }}});
    IAPManager::Instance().UpdateShowData();
    // The first round has no ArcadeReady event to start it, so the handler is called directly;
    // later rounds come through the event.
    GameReady();
}

// Without a shake of its own, the strong one at once.
void ArcadeGameController::DoBoardShake(const EventInfo& info)
{
    m_CollectBoard->DoBoardShake(info.Value.As(BoardShakeData::CreateStrengtData(0)));
}

void ArcadeGameController::OnFocus(bool hasFocus)
{
    // Leaving the app is treated like a dialog opening, and coming back like all dialogs closing,
    // so both take the same path.
    if (hasFocus)
        CloseAllDialog();
    else
        ExistShowDialog();
}

void ArcadeGameController::InitButtons()
{
    // m_LevelType is read at the click, not here, so the dialog gets the type of the level then
    // being played.
    m_PauseBtn->AddListener(this, [this] { UIManager::Instance().ShowUI(UIPath::PauseDialog, {m_LevelType}); });
    m_TutorialBtn->AddListener(this, [this] { OnClickTutorialBtn(); });
    m_StoreBtn->AddListener(this, [this] { OnClickStoreBtn(); });
}

void ArcadeGameController::OnClickTutorialBtn()
{
    // In test mode the tutorial button opens the cheat dialog instead, and no tutorial click is
    // reported.
    if (GameDefine::IsTestMode())
    {
        UIManager::Instance().ShowUI(UIPath::GameCheatDialog);
        return;
    }
    const PlayerDataModule& player = PlayerDataModule::Instance();
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Game_Tutorial);
    // The guide is given the goal types of the current stage and level, so that it can fit what
    // the player has to collect.
    UIManager::Instance().ShowUI(UIPath::GuideDialog,
                                 {true, player.GetGoalTypeList(player.GetArcadeStage(), player.CurrentLevelIndex())});
}

void ArcadeGameController::OnClickStoreBtn()
{
    // The shop does not open over another dialog or panel, and a click ignored here is not
    // reported either.
    if (UIManager::Instance().IsOpenDailogOrPanel())
        return;
    // The shop puts the coin counter back on this layer when it closes.
    const GameState state = m_CollectBoard->GetGameState();
    // Ready gives UpDialog and Complete gives UpUI; every other state, Failure included, falls to
    // UI.
    const CanvasLayer layer = state == GameState::Ready      ? CanvasLayer::UpDialog
                              : state == GameState::Complete ? CanvasLayer::UpUI
                                                             : CanvasLayer::UI;
    // The first value is false only after a loss.
    UIManager::Instance().ShowUI(UIPath::ShopPanel, {state != GameState::Failure, layer});
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_ShopCart_ArcadeGame);
}

void ArcadeGameController::OnUpdateStoreSort(const EventInfo& info)
{
    // An event whose value is not a layer leaves the counter where it is.
    if (info.Value.Is<CanvasLayer>())
        m_StoreBtn->SetSorting(SortingLayerOf(info.Value.As<CanvasLayer>()));
}

void ArcadeGameController::OnClickCompleteBtn()
{
    // With the complete screen already up, a second click would run the win again.
    if (m_CompleteUI->Content().IsActiveSelf())
        return;
    // The state is set before the ending is run, so the board is already in Complete while it
    // plays out. The forced loss below keeps the same order.
    m_CollectBoard->SetGameState(GameState::Complete);
    m_CollectBoard->GameComplete();
}

void ArcadeGameController::OnClickFailureBtn()
{
    m_CollectBoard->SetGameState(GameState::Failure);
    m_CollectBoard->GameFailure();
}
