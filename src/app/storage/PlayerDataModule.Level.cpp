/*
 * Moves the player through levels and stages and keeps the counters that go with a level:
 * failures, tries, revives and the winning streak. Keys made from the current stage and mode
 * decide what a call touches, so cleanup has to run before the position changes. GameComplete
 * shows that order: score and cleanup for the finished level, then the advance, then the
 * leaderboard. DeleteCollectData is the cleanup shared by win, restart, jump and rush reset.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/GameServiceIds.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "home/rules/RewardPropController.h"
#include "puzzle/saving/SavedLevel.h"

namespace
{
// Stands for an absent streak, so the first win gives -1 + 1 = 0 and the second in a row gives 1.
constexpr int NoStreak = -1;
} // namespace

void PlayerDataModule::GameComplete(int addScore)
{
    const int stageId = CurrentStageIndex();
    // Has to come before the advance: a move to level 0 files the running score as the last score
    // and zeroes it.
    AddStageScore(stageId, addScore);
    ClearLevelTimes();
    DeleteCollectData(ModeSuffrix());
    AddWinningStreakCount();

    // If a stage had 20 levels, winning index 18 would give 19 and stay in the stage, while
    // winning index 19 would give 20 and finish it. A rush just goes on counting.
    const int next = SaturatingAdd(CurrentLevelIndex(), 1);
    if (CurrentGameMode() == GameMode::TenRush || next < GameDefine::ArcadeStageLevel)
        AdvanceLevel(stageId, next);
    else
        AdvanceStage(stageId);
    PostProgress();
}

// The unlocked level moves only upward and only from the furthest stage. Replaying stage 2 with
// stage 5 unlocked changes nothing but the level of stage 2.
void PlayerDataModule::AdvanceLevel(int stageId, int level)
{
    SetLevelIndex(stageId, level);
    if (stageId >= UnlockedStageIndex() && level > UnlockedLevelIndex())
        SetUnlockedLevelIndex(level);
}

// With Normal unlocked to 5, finishing Hero stage 4 for the first time moves both Hero indices to
// 5. Stage 5 is not yet open to Hero, so the current stage steps back to 4 while the unlocked one
// stays at 5.
void PlayerDataModule::AdvanceStage(int finishedStage)
{
    SetLevelIndex(finishedStage, 0);
    SetCurrentStageIndex(finishedStage + 1);
    // Finishing an earlier stage again leaves the frontier where it is.
    if (finishedStage >= UnlockedStageIndex())
    {
        SetUnlockedStageIndex(finishedStage + 1);
        SetUnlockedLevelIndex(0);
    }
    KeepStageInTable();

    // Hero never passes Normal.
    if (CurrentGameMode() == GameMode::Hero && !IsHeroStageUnlocked(CurrentStageIndex()))
        SetCurrentStageIndex(std::max(0, CurrentStageIndex() - 1));
}

// Sends the furthest progress, not the current position, so replaying an old level posts the same
// number again.
void PlayerDataModule::PostProgress() const
{
    const GameMode mode = CurrentGameMode();
    if (mode == GameMode::TenRush)
        return;
    const std::string leaderboard =
        mode == GameMode::Normal ? GameServiceIds::NormalLeaderboard() : GameServiceIds::HeroLeaderboard();
    DataSyncManager::Instance().PostScoreForLeaderboard(UnlockedProgress(mode), leaderboard);
}

void PlayerDataModule::GameRestart()
{
    DeleteCollectData(ModeSuffrix());
}

int PlayerDataModule::GameFailure()
{
    return PlayerPrefsUtil::AddInt(StageKey(GameDefine::GameFailureNum), 1);
}

int PlayerDataModule::GetGameFailureCount() const
{
    return PlayerPrefsUtil::GetInt(StageKey(GameDefine::GameFailureNum));
}

int PlayerDataModule::GetLevelTimes() const
{
    return PlayerPrefsUtil::GetInt(StageKey(GameDefine::LevelTimes));
}

// Counts on through GameRestart, which leaves this key alone; a win or a jump clears it.
int PlayerDataModule::AddLevelTimes()
{
    return PlayerPrefsUtil::AddInt(StageKey(GameDefine::LevelTimes), 1);
}

void PlayerDataModule::ClearLevelTimes()
{
    PlayerPrefsUtil::DeleteKey(StageKey(GameDefine::LevelTimes));
}

int PlayerDataModule::GetReviveCount() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::ReviveCount);
}

void PlayerDataModule::AddReviveCount()
{
    PlayerPrefsUtil::AddInt(GameDefine::ReviveCount, 1);
}

void PlayerDataModule::ClearReviveCount()
{
    PlayerPrefsUtil::DeleteKey(GameDefine::ReviveCount);
}

int PlayerDataModule::GetWinningStreakCount() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::WinningStreakCountNew, NoStreak);
}

void PlayerDataModule::AddWinningStreakCount()
{
    PlayerPrefsUtil::SetInt(GameDefine::WinningStreakCountNew, SaturatingAdd(GetWinningStreakCount(), 1));
}

// Keeps the streak for RestoreWinningStreakCount before deleting it. A second call in a row would
// keep -1 and lose the value that could be restored.
void PlayerDataModule::ClearWinningStreakCount()
{
    PlayerPrefsUtil::SetInt(GameDefine::WinningStreakCountLastNew, GetWinningStreakCount());
    PlayerPrefsUtil::DeleteKey(GameDefine::WinningStreakCountNew);
}

void PlayerDataModule::RestoreWinningStreakCount()
{
    const int saved = PlayerPrefsUtil::GetInt(GameDefine::WinningStreakCountLastNew, NoStreak);
    PlayerPrefsUtil::SetInt(GameDefine::WinningStreakCountNew, saved);
}

void PlayerDataModule::ClearWinningStreakLastCount()
{
    PlayerPrefsUtil::DeleteKey(GameDefine::WinningStreakCountLastNew);
}

bool PlayerDataModule::IsNewLevel() const
{
    const std::string key = Format(GameDefine::GameHistory, LevelType::Collect, CurrentStageIndex(), ModeSuffrix());
    return PlayerPrefsUtil::GetString(key).empty();
}

void PlayerDataModule::DeleteCollectData(std::string_view modeSuffrix)
{
    DeleteCollectData(modeSuffrix, CurrentStageIndex());
}

void PlayerDataModule::DeleteCollectData(std::string_view modeSuffrix, int stageId)
{
    PlayerPrefsUtil::SetInt(Format(GameDefine::GameFailureNum, stageId, modeSuffrix), 0);
    PlayerPrefsUtil::DeleteKey(Format(GameDefine::ArcadeCollectLevel, stageId, modeSuffrix));
    SavedLevel::DropProgress(stageId, modeSuffrix);

    // These know only the level being played.
    if (stageId == CurrentStageIndex())
    {
        RewardPropController::Instance().ClearLevelHistory();
        ClearReviveCount();
    }
}

// Cleans up the level being left, so this part must precede the new indices. The kept streak is
// dropped after the streak itself, since clearing the streak has just written it. The unlocked
// position is set outright, so a jump back lowers it.
void PlayerDataModule::JumpLevel(int stageIndex, int levelIndex)
{
    ClearWinningStreakCount();
    ClearWinningStreakLastCount();
    ClearLevelTimes();
    DeleteCollectData(ModeSuffrix());

    SetCurrentStageIndex(stageIndex);
    SetUnlockedStageIndex(stageIndex);
    SetUnlockedLevelIndex(levelIndex);
    SetLevelIndex(stageIndex, levelIndex);
}

void PlayerDataModule::ResetTenRushData()
{
    TournamentController& tournament = TournamentController::Instance();
    const bool wasInRun = tournament.IsInTenRushMode();
    // Makes the stage, suffix and key methods below name the rush, whichever mode is active. The
    // old flag is put back at the end, so an early return in between would leave the player in the
    // rush.
    tournament.SetIsInTenRushMode(true);

    ResetArcadeGameLimitProp();
    // Takes the level reached, so it must run before that level is set to 0.
    tournament.GameLose(CurrentLevelIndex());
    PlayerPrefsUtil::SetInt(StageKey(GameDefine::ArcadeLevelIndex), 0);
    DeleteCollectData(ModeSuffrix());

    tournament.SetIsInTenRushMode(wasInRun);
}
