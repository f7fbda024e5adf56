/*
 * Takes a level from loading through start, pause, restart and revival. CreateNextLevel drops the
 * old history, builds the next from a stored board, a built-in one or the level alone, and hands
 * it to the goal bar and the board. GameStart then sets the clock and hints going and opens a
 * dialog if one is due. Dialogs pause the level and save it, and CloseAllDialog resumes it once
 * nothing is open. While m_IsOver is set nothing is saved; a revival or the dropping of the level
 * clears it.
 */
#include "game/scene/ArcadeGameController.h"

#include "app/core/EventManager.h"
#include "app/core/ForwardTimer.h"
#include "app/core/GameManager.h"
#include "app/core/Timer.h"
#include "app/core/Utils.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/BuiltInLevels.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/PropButton.h"
#include "app/ui/UIManager.h"
#include "board/ArcadeAssetManager.h"
#include "board/ArcadeCollectBoard.h"
#include "board/GameScrollRect.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/views/carnival/NumberCarnivalCollectAni.h"
#include "events/collection_offers/views/carnival/NumberCarnivalDialogData.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "game/ScoreLabel.h"
#include "game/booster/BoostUseUI.h"
#include "game/goals/CollectUI.h"
#include "home/rules/IAPManager.h"
#include "home/rules/RewardPropController.h"
#include "puzzle/rules/ArcadeCollectHistory.h"
#include "puzzle/saving/SavedLevel.h"
#include "sdk/core/AnalyticsManager.h"

namespace
{
// The sign-in is not offered to a player who has come less far.
constexpr int DailyDialogProgress = 5;

void LowerStoreUnlessCovered()
{
    if (!UIManager::Instance().IsOpenDailogOrPanel())
        EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UI);
}

// Resuming a level is no new attempt.
int CountAttempt(EnterType enterType)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // A resumed level whose count is still zero goes through AddLevelTimes as well, so the attempt
    // is not lost.
    const bool isCounted = enterType == EnterType::Continue && player.GetLevelTimes() != 0;
    return isCounted ? player.GetLevelTimes() : player.AddLevelTimes();
}
} // namespace

// ---- Loading

void ArcadeGameController::GameReady()
{
    const EnterType enterType = PlayerDataModule::Instance().IsNewLevel() ? EnterType::Home : EnterType::Continue;
    // Comes before any start, because GameStart reads m_NewNumberCarnivalTurnOn to choose its
    // first dialog.
    InitNumberCarnival(false);
    CreateNextLevel(enterType);
}

void ArcadeGameController::CreateNextLevel(EnterType enterType)
{
    if (m_History)
        DropLevel();
    m_ArcadeLevel = PlayerDataModule::Instance().GetArcadeLevel();
    // m_CompleteNum counts the wins this controller has seen, so the notice is not even asked for
    // on the first level after entering.
    m_IsShowRemoveAdsNotice = m_CompleteNum > 0 && IAPManager::Instance().ShowRemoveAdsNoticeDialog();

    UpdateBottomAd();
    // The goal bar and the board both work from m_History, so it has to exist before either is
    // loaded.
    GetCollectHistory();
    m_CollectUI->LoadLevel(*m_History);
    LoadLevel(enterType);
}

void ArcadeGameController::DropLevel()
{
    if (IsAiming())
        EventManager::Instance().TriggerEvent(EventName::ArcadeCancelHammerMode);
    m_Timer->Stop();
    // The score update that AddCompleteScore put off reads m_History, and must not run once that
    // is gone or belongs to the next level.
    CancelInvokes();
    StopHammerAni();
    for (Node* popup : m_AddScoreParent->Children())
        popup->DestroyNode();
    // The board is put away while the history it was loaded from still exists.
    m_CollectBoard->ShowBoard(false);
    m_History = nullptr;
    m_IsOver = false;
}

std::string ArcadeGameController::PickHistoryText()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    const int stage = player.CurrentStageIndex();
    const bool isGuideLevel = player.IsGuideLevel(stage, m_ArcadeLevel.id);
    // The second tutorial's lessons follow each other, so its levels cannot be resumed halfway.
    if (isGuideLevel && !player.IsUseOldGuide())
    {
        player.GameRestart();
        player.SetGuideLevelPairNum(true);
    }
    // A stored board comes before the built-in one. An empty result tells GetCollectHistory to
    // make a board from the level alone.
    const std::string saved = SavedLevel::ReadHistory();
    return saved.empty() && isGuideLevel ? GameDefine::GetDataHistory(stage, m_ArcadeLevel.id).value_or("") : saved;
}

void ArcadeGameController::GetCollectHistory()
{
    const std::string text = PickHistoryText();
    if (text.empty())
    {
        m_History = std::make_unique<ArcadeCollectHistory>(m_ArcadeLevel);
        return;
    }

    m_History = std::make_unique<ArcadeCollectHistory>(m_ArcadeLevel, text);
    // A won board that was kept because the win had not been recorded yet is won again.
    if (!m_History->CheckGameComplete() && m_History->CheckGameFailure())
    {
        // A stored board that is already lost is given up. The level is read again after the
        // restart, and the new history is built without the old text.
        PlayerDataModule::Instance().GameRestart();
        m_ArcadeLevel = PlayerDataModule::Instance().GetArcadeLevel();
        m_History = std::make_unique<ArcadeCollectHistory>(m_ArcadeLevel);
    }
    SaveGameHistory();
}

void ArcadeGameController::LoadLevel(EnterType enterType)
{
    const FindData numbers = m_History->GetFindData();
    RewardPropController::Instance().LoadLevel(m_ArcadeLevel.line, numbers.total, numbers.remain);
    // This hands over a bare pointer while m_History stays the owner, so it has to be repeated for
    // every new history.
    ArcadeAssetManager::Instance().SetCurrentLevel(m_History.get());
    m_CollectBoard->LoadLevel(*m_History);

    for (PropButton* button : PropButtons())
    {
        button->SetLevelType(m_LevelType);
        button->SetEnable(true);
    }
    UpdateUndoState();
    // Stops timers left running by the level before; GameStart sets them going again.
    SetGuideHintTimer(false);

    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Kept as members because, once a win is recorded, the player data may already point to
    // another stage. GameComplete uses the kept stage for its result screen.
    m_StageIndex = player.CurrentStageIndex();
    m_LevelIndex = player.CurrentLevelIndex(m_StageIndex);
    ShowLevelLabel();
    m_ScoreText->Show(m_History->m_Score);
    ShowHintTipText();

    // Building this report also counts the attempt, through CountAttempt. The reports of a win or
    // a loss only read that count.
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Play_Arcade_Game,
                                         {{"stage", m_StageIndex},
                                          {"level", m_LevelIndex},
                                          {"mode", Strings::ToLower(EnumName(player.CurrentGameMode()))},
                                          {"enter_type", Strings::ToLower(EnumName(enterType))},
                                          {"level_times", CountAttempt(enterType)}});
}

void ArcadeGameController::ShowLevelLabel()
{
    // Indices start at zero: stage 0 and level 4 read "1-5", or just "5" in the ten rush.
    const std::string label = PlayerDataModule::Instance().CurrentGameMode() == GameMode::TenRush
                                  ? Format("{0}", m_LevelIndex + 1)
                                  : Format("{0}-{1}", m_StageIndex + 1, m_LevelIndex + 1);
    m_LevelText->SetText(label);
    m_LevelTextPad->SetTerm(LanguageKey::level_1, label);
}

// ---- Starting

void ArcadeGameController::UseBoost(BoostPropType booster)
{
    // A history past its first entry takes no booster, so resuming a level cannot add another.
    if (booster == BoostPropType::None || !m_History->m_IsFirstEnter)
        return;
    m_History->SetBoostPropType(booster);
    m_CollectBoard->RewardBoostProp();
    // Saved at once, so the booster is part of the stored board even if the player quits before
    // the first move.
    SaveGameHistory();
}

void ArcadeGameController::GameStart(BoostPropType booster)
{
    EventManager::Instance().TriggerEvent(EventName::UpdatePropStatus);
    // With a booster, the clock and hints are not started here; the GameStart without arguments
    // still has to follow.
    if (booster != BoostPropType::None)
        m_BoostUseUI->Show(booster);
    else
        GameStart();
}

void ArcadeGameController::BoostAniDone()
{
    m_CollectBoard->ShowRewardBoostProp();
}

void ArcadeGameController::GameStart()
{
    ShowHintTipText();
    m_CollectBoard->GameStart();
    // A board without any steps is not taken for a win. A won one goes straight to its result,
    // with no clock, hints or dialogs started.
    if (!m_History->m_StepList.empty() && m_History->CheckGameComplete())
    {
        // Quitting between the winning pair and its result left the win to record now.
        m_CollectBoard->SetGameState(GameState::Complete);
        m_CollectBoard->GameComplete();
        return;
    }
    m_Timer->Play(static_cast<float>(m_History->m_UseTime));
    UpdateUndoState();
    LowerStoreUnlessCovered();
    // The carnival's dialog goes on to ShowStartDialog when it closes, so the other offers are
    // delayed and not dropped.
    if (m_NewNumberCarnivalTurnOn)
        ShowNumberCarnivalDialog();
    else
        ShowStartDialog();
    // If a dialog has paused the board by now, this start is refused and CloseAllDialog makes it
    // later.
    SetGuideHintTimer(true);
}

void ArcadeGameController::ShowStartDialog()
{
    // At most one dialog opens for each call: every step that shows something ends the search.
    if (RewardPropController::Instance().TryShowFailureVideoProp())
        return;
    if (!m_IsShowRemoveAdsNotice && IAPManager::Instance().ShowOfferSaleDialog())
        return;
    // The home dialog is tried once by this controller, after at least one win. The flag is set
    // only when all conditions hold, so a player at progress 4 is considered again at a later
    // start.
    if (m_IsTryShowDaily || m_CompleteNum < 1 || PlayerDataModule::Instance().LevelProgress() < DailyDialogProgress)
        return;
    m_IsTryShowDaily = true;
    GameManager::ShowHomeDialog();
}

// ---- Starting again

void ArcadeGameController::GameRestart(EnterType enterType)
{
    // A dialog can still be asking after the last move has decided the level; the result's own screen has the say.
    const bool isFromDialog = enterType == EnterType::Shuffle;
    // A won level cannot be restarted from here at all. A lost one can, unless the request comes
    // as Shuffle.
    if (m_CollectBoard->GetGameState() == GameState::Complete || (m_IsOver && isFromDialog))
        return;

    PlayerDataModule& player = PlayerDataModule::Instance();
    m_Timer->Stop();
    // Restarting costs the winning streak, just as a loss does.
    WinningStreakManager::Instance().WinningStreakFail();
    player.ClearWinningStreakCount();
    InitNumberCarnival(true);
    if (m_NewNumberCarnivalTurnOn)
        ShowNumberCarnivalDialog();
    player.ResetNumberCarnivalArcadeAmount();
    player.ResetArcadeGameLimitProp();
    GameManager::ShowInterstitial(AdPlacement::Interstitital::Level_Restart);

    m_GameScrollRect->SaveScrollPos(true);
    // Has to come before CreateNextLevel, which reads the stored board and would otherwise pick up
    // the one being abandoned.
    player.GameRestart();
    CreateNextLevel(enterType);
}

void ArcadeGameController::GameRevive()
{
    // Cleared first, as SaveGameHistory does nothing while it is set.
    m_IsOver = false;
    m_CollectBoard->GameRevive();
    ShowHintTipText();
    SetGuideHintTimer(true);
    UpdateUndoState();
    // GameFailure paused the timer without stopping it, so this resumes it from the same second,
    // provided no UI is still open.
    CloseAllDialog();
}

// ---- Saving and pausing

void ArcadeGameController::SaveGameHistory()
{
    // By then the current stage may be another, with a board of its own.
    if (m_IsOver)
        return;
    // A won board is kept until the win has been recorded, which clears it: quitting before then must not lose it.
    SavedLevel::WriteHistory(m_History->ToString(), m_LevelType);
}

void ArcadeGameController::ExistShowDialog()
{
    // A second dialog on top of the first finds the clock paused and changes nothing, so a single
    // resume is enough.
    if (!m_Timer->IsPlay() || m_Timer->IsPause())
        return;
    m_Timer->Pause();
    m_CollectBoard->GamePause(true);
    SaveGameHistory();
}

void ArcadeGameController::CloseAllDialog()
{
    const GameState state = m_CollectBoard->GetGameState();
    if (state != GameState::Pause && state != GameState::Start)
        return;
    // With two dialogs open, closing the upper one returns here, and only closing the last lets
    // the clock run again.
    if (!m_Timer->IsPlay() || !m_Timer->IsPause() || UIManager::Instance().GetLastOpenUI())
        return;
    m_Timer->Resume();
    m_CollectBoard->GamePause(false);
    UpdateUndoState();
    // A dialog that opened with the level kept the hints from starting.
    if (!m_PairTimer->IsPlay() && !m_CollectTimer->IsPlay())
        SetGuideHintTimer(true);
}

// ---- The number carnival

void ArcadeGameController::InitNumberCarnival(bool isReplay)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    const bool isUnlocked = player.IsNumberCarnivalUnLock();
    m_NumberCarnivalCollectAni->SetActive(isUnlocked);
    if (!isUnlocked)
        return;

    m_NewNumberCarnivalTurnOn = player.IsNewNumberCarnival();
    if (m_NewNumberCarnivalTurnOn)
        player.StartNewNumberCarnival(Utils::Timestamp());
    if (isReplay)
        player.ResetNumberCarnivalArcadeAmount();
    // The stored flag brings the dialog up once even for a carnival that does not count as new.
    if (!player.NumberCarnivalTurnOnDialogFlag())
    {
        player.SetNumberCarnivalTurnOnDialogFlag(true);
        m_NewNumberCarnivalTurnOn = true;
    }
    // Comes after the resets above, so the display starts from the amounts as they now stand.
    m_NumberCarnivalCollectAni->OnShow();
}

void ArcadeGameController::ShowNumberCarnivalDialog()
{
    auto data = NumberCarnivalDialogData::Current();
    data.CloseCallBack = {this, [this] { ShowStartDialog(); }};
    LowerStoreUnlessCovered();
    UIManager::Instance().ShowUI(UIPath::NumberCarnivalDialog, {data});
}
