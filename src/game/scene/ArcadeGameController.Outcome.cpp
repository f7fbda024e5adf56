/*
 * Settles a level once it is won or lost: the clock and hints stop, the result goes into the
 * player data, the streak is updated, the result screen opens and a report is sent. The order
 * matters, because recording a result changes the numbers that the screens and reports need. A win
 * sets m_IsOver at once, so the stored board is not written again. A loss saves the board first
 * and sets the flag afterwards, and it leaves the clock paused so that a revival can go on from
 * there.
 */
#include "game/scene/ArcadeGameController.h"

#include "app/audio/AudioManager.h"
#include "app/core/ForwardTimer.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/MoneyButton.h"
#include "board/ArcadeCollectBoard.h"
#include "engine/core/Clock.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "game/background/BGCanvas.h"
#include "game/goals/CollectUI.h"
#include "game/results/ArcadeCompleteUI.h"
#include "game/results/ArcadeFailureUI.h"
#include "game/scene/LevelStars.h"
#include "home/rules/IAPManager.h"
#include "puzzle/rules/ArcadeCollectHistory.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"

using Zorvane::AnalyticsManager;

namespace
{
// The bonus is shown this long after the win, and counts up for as long again.
constexpr float BonusSeconds = 1.4f;
constexpr float ResultMusicVolume = 0.4f;
// A player with no more than this is reported as having no coins.
constexpr int FewCoins = 160;

constexpr auto WinsDateKey = "SendChildLevelEventDate";
constexpr auto WinsSentKey = "SendChildLevelEventIsSend";
constexpr auto WinsCountKey = "SendChildLevelEventCompleteNum";

void CountTodaysWin()
{
    // The first win of a later day starts the count afresh. If the clock has been set back the
    // difference is negative and the old count goes on.
    if ((Clock::Today() - PlayerPrefsUtil::GetDateTime(WinsDateKey)).Days() > 0)
    {
        PlayerPrefsUtil::SetDateTime(WinsDateKey, Clock::Today());
        PlayerPrefsUtil::SetBool(WinsSentKey, false);
        PlayerPrefsUtil::SetInt(WinsCountKey, 0);
    }
    // Once the sent flag is set, the count stands still until the next day's reset.
    if (!PlayerPrefsUtil::GetBool(WinsSentKey))
        PlayerPrefsUtil::AddInt(WinsCountKey, 1);
}

// What every report of a level's end begins with.
Zorvane::ValueMap Describe(const ArcadeLevel& level)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    return {{"stage", player.CurrentStageIndex()}, {"level", level.id}, {"mode", EnumName(player.CurrentGameMode())}};
}
} // namespace

void ArcadeGameController::GameComplete(int remainNum, int addScore)
{
    m_IsOver = true;
    ++m_CompleteNum;
    m_Timer->Stop();
    SetGuideHintTimer(false);
    StopHammerAni();

    PlayerDataModule& player = PlayerDataModule::Instance();
    // Both counts are read before the win is recorded, so the report describes the level just
    // played whatever recording does to them.
    const int attempts = player.GetLevelTimes();
    const int failures = player.GetGameFailureCount();
    player.GameComplete(m_History->m_Score);
    WinningStreakManager::Instance().AddWinningStreakCount();
    // Taken before the new stars are added: the planet's number starts here and climbs to the
    // stored total.
    const int oldStarNum = player.GetStarNum();
    player.AddStarNum(
        LevelStars::ForWin(m_ArcadeLevel, remainNum, player.CurrentGameMode(), player.CurrentStageIndex()));

    // Has to come before Show, whose callback enables the button again.
    m_StoreBtn->SetShoppingButtonEnable(false);
    m_CompleteUI->Show(m_StageIndex, m_ArcadeLevel.id, player.GetCurrentScore(m_StageIndex), oldStarNum,
                       m_CollectUI->GetTargetPosList(), {this, [this] { m_StoreBtn->SetShoppingButtonEnable(true); }});
    AddCompleteScore(addScore);
    AudioManager::Instance().FadeBackgroundMusic(ResultMusicVolume);

    AnalyticsManager::SendEvent(AnalyticsEvents::Arcade_Game_Complete,
                                Describe(m_ArcadeLevel)
                                    .Set("boosterType", EnumName(m_History->m_BoostPropType))
                                    .Set("level_times", attempts)
                                    .Set("revive_times", failures)
                                    .Set("win_streak_count", player.GetWinningStreakCount()));
    AnalyticsManager::LevelComplete();
    CountTodaysWin();
    // Comes last, so that the save takes in the score, stars, streak and win count changed above.
    DataSyncManager::Instance().SaveGame(false);
}

void ArcadeGameController::AddCompleteScore(int addScore)
{
    // The total is stored at once and only its display waits, so quitting during the celebration
    // loses no points.
    const int totalScore = PlayerDataModule::Instance().AddTotalScore(addScore);
    // ShowPassExperienceLater is called now, while the lambda is made, and what it returns runs
    // after the delay. The scores then count up from 1.4 to 2.8 seconds after the win. Without a
    // bonus they are left alone, but the pass experience is still shown.
    Invoke(BonusSeconds, [=, this, showPassExperience = ShowPassExperienceLater()] {
        if (addScore > 0)
        {
            BGCanvas::Instance().DOScore(totalScore, BonusSeconds);
            UpdateScore(m_History->m_Score, BonusSeconds);
        }
        showPassExperience();
    });
}

void ArcadeGameController::PlayCompleteAni()
{
    m_CollectBoard->PlayCompleteCellAni();
}

void ArcadeGameController::GameFailure()
{
    // The board as it was lost, so that quitting now gives a fresh one.
    SaveGameHistory();
    // Set only after the save above, which would do nothing if the flag were already up.
    m_IsOver = true;

    PlayerDataModule& player = PlayerDataModule::Instance();
    const int failures = player.GameFailure();
    ReportFailure();
    // Paused rather than stopped, because CloseAllDialog resumes only a timer that is still in
    // play.
    m_Timer->Pause();
    SetGuideHintTimer(false);

    WinningStreakManager::Instance().WinningStreakFail();
    player.ClearWinningStreakCount();
    m_FailureUI->Show(m_ArcadeLevel, CanRevive(), failures);
}

void ArcadeGameController::ReportFailure() const
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const ArcadeCollectHistory& history = *m_History;
    // Reports whether the player has the prop, as 1 or 0, not how many.
    const auto owns = [&](PropType prop) { return player.GetPropNum(prop) > 0 ? 1 : 0; };

    Zorvane::ValueMap report = Describe(m_ArcadeLevel);
    // Exactly 160 coins are reported as 0, and 161 as 1.
    report.SetAll({{"coin", player.CoinNum() > FewCoins ? 1 : 0},
                   {"bomb", owns(PropType::Bomb)},
                   {"hammer", owns(PropType::Hammer)},
                   {"undo", owns(PropType::Undo)},
                   {"rocket", owns(PropType::Rocket)},
                   {"boost", owns(PropType::Boost)},
                   {"boosterType", EnumName(history.m_BoostPropType)}});
    // Only goals that belong to this level are added, so a missing key means the level had no such
    // goal, while a zero means it was met.
    if (history.m_IsPlanet)
        report.Set("target_slime", history.GetRemainPlanetCount());
    if (history.m_IsFireFly)
        report.Set("target_elf", history.GetRemainFireFlyCount());
    if (history.m_IsGrass)
        report.Set("target_grass", history.GetRemainGrassNum());
    if (history.m_IsTargetNum)
        report.Set("target_num", history.GetRemainTargetNum());
    report.Set("level_times", player.GetLevelTimes()).Set("revive_times", player.GetReviveCount());
    AnalyticsManager::SendEvent(AnalyticsEvents::Arcade_Game_Fail, report);
}

bool ArcadeGameController::CanRevive() const
{
    // The board has the first word: if it cannot be revived, neither a subscription nor progress
    // helps.
    if (!m_History->CheckCanRevive())
        return false;
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const IAPManager& purchases = IAPManager::Instance();
    // Outside the normal mode a revival is always offered. Within it the player needs a
    // subscription, a stage beyond the first, or enough levels: with a configured value of 3,
    // level index 2 of the first stage is refused and 3 is accepted.
    return player.CurrentGameMode() != GameMode::Normal || purchases.IsSubscribed() || purchases.IsADFreeSubscribed() ||
           player.UnlockedStageIndex() > 0 ||
           player.UnlockedLevelIndex() >=
               Zorvane::FirebaseRemoteConfig::GetLongValue(RemoteConfigDefine::can_revive_level, 0);
}
