/*
 * Tells where the player stands: the mode, the stage and level in it, how far each mode is
 * unlocked, and the scores of each stage. Values are stored per mode under suffixed keys, and the
 * methods for the current mode first ask CurrentGameMode, where the rush flag outranks the stored
 * mode. Stage and level fold into a single progress number, which the boost and rush unlocks, the
 * leaderboard and the cloud comparison use. Setters store what they are given; the getters for the
 * current stage and level bring it into range.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int TenRushUnlockProgress = 60;

// If a stage had 20 levels, stage 2 at level 5 would give 2 * 20 + 5 = 45. Saturating keeps a huge
// stored stage from wrapping round to a negative progress.
int ProgressOf(int stageId, int level)
{
    return SaturatingAdd(SaturatingMultiply(stageId, GameDefine::ArcadeStageLevel), level);
}

std::string ModeKey(std::string_view format, GameMode mode)
{
    return Format(format, PlayerDataModule::GetModeSuffrix(mode));
}
} // namespace

GameMode PlayerDataModule::CurrentGameMode() const
{
    if (TournamentController::Instance().IsInTenRushMode())
        return GameMode::TenRush;
    // Any text other than Hero's name, or none at all, means Normal.
    const bool isHero = PlayerPrefsUtil::GetString(GameDefine::CurrentGameMode) == EnumName(GameMode::Hero);
    return isHero ? GameMode::Hero : GameMode::Normal;
}

// TenRush is not stored, since the rush is known only by the tournament's flag. Its name would
// read back as Normal, and a player who came from Hero would lose that mode.
void PlayerDataModule::SetCurrentGameMode(GameMode mode)
{
    if (mode != GameMode::TenRush)
        PlayerPrefsUtil::SetString(GameDefine::CurrentGameMode, EnumName(mode));
}

std::string PlayerDataModule::ModeSuffrix() const
{
    return GetModeSuffrix(CurrentGameMode());
}

// The suffix is part of the stored keys, so changing a mode's name would cut it off from what was
// stored under the old one. Normal's keys have no suffix.
std::string PlayerDataModule::GetModeSuffrix(GameMode mode)
{
    return mode == GameMode::Normal ? std::string() : EnumName(mode);
}

std::string PlayerDataModule::StageKey(std::string_view format) const
{
    return StageKey(format, CurrentStageIndex());
}

std::string PlayerDataModule::StageKey(std::string_view format, int stageId) const
{
    return Format(format, stageId, ModeSuffrix());
}

int PlayerDataModule::CurrentStageIndex() const
{
    const GameMode mode = CurrentGameMode();
    if (mode == GameMode::TenRush)
        return TenRushStageIndex;
    // A damaged save must not point before the first stage.
    return std::max(0, PlayerPrefsUtil::GetInt(ModeKey(GameDefine::CurrentStageIndex, mode)));
}

// In a rush this writes the rush's own key, which CurrentStageIndex does not read: its stage is
// fixed.
void PlayerDataModule::SetCurrentStageIndex(int stageId)
{
    PlayerPrefsUtil::SetInt(ModeKey(GameDefine::CurrentStageIndex, CurrentGameMode()), stageId);
}

int PlayerDataModule::UnlockedStageIndex() const
{
    const GameMode mode = CurrentGameMode();
    return mode == GameMode::TenRush ? TenRushStageIndex : GetUnlockedStageIndex(mode);
}

void PlayerDataModule::SetUnlockedStageIndex(int stageId)
{
    PlayerPrefsUtil::SetInt(ModeKey(GameDefine::UnlockedStageIndex, CurrentGameMode()), stageId);
}

int PlayerDataModule::UnlockedLevelIndex() const
{
    return GetUnlockedLevelIndex(CurrentGameMode());
}

void PlayerDataModule::SetUnlockedLevelIndex(int level)
{
    PlayerPrefsUtil::SetInt(ModeKey(GameDefine::UnlockedLevelIndex, CurrentGameMode()), level);
}

int PlayerDataModule::GetUnlockedStageIndex(GameMode mode) const
{
    return PlayerPrefsUtil::GetInt(ModeKey(GameDefine::UnlockedStageIndex, mode));
}

int PlayerDataModule::GetUnlockedLevelIndex(GameMode mode) const
{
    return PlayerPrefsUtil::GetInt(ModeKey(GameDefine::UnlockedLevelIndex, mode));
}

int PlayerDataModule::CurrentLevelIndex() const
{
    return CurrentLevelIndex(CurrentStageIndex());
}

int PlayerDataModule::CurrentLevelIndex(int stageId) const
{
    // Nor outside its stage's levels; a rush has no last level, but its number, one more, must still fit.
    const int last =
        CurrentGameMode() == GameMode::TenRush ? std::numeric_limits<int>::max() - 1 : GameDefine::ArcadeStageLevel - 1;
    // If a stage had 20 levels, a stored 25 would read as 19 and a stored -3 as 0. The stored
    // number itself is left as it is.
    return std::clamp(PlayerPrefsUtil::GetInt(StageKey(GameDefine::ArcadeLevelIndex, stageId)), 0, last);
}

// Level 0 starts the stage anew: the running score becomes the last score and is then zeroed.
// Calling this twice with 0 would therefore put a 0 over the last score.
void PlayerDataModule::SetLevelIndex(int stageId, int level)
{
    PlayerPrefsUtil::SetInt(StageKey(GameDefine::ArcadeLevelIndex, stageId), level);
    if (level != 0)
        return;
    const std::string scoreKey = StageKey(GameDefine::CurrentScore, stageId);
    PlayerPrefsUtil::SetInt(StageKey(GameDefine::LastScore, stageId), PlayerPrefsUtil::GetInt(scoreKey));
    PlayerPrefsUtil::SetInt(scoreKey, 0);
}

// The table's last stage repeats, while the unlocked stage shows that it has been passed.
void PlayerDataModule::KeepStageInTable()
{
    // A table that could not be read must not cost the player any progress.
    const int stageCount = StageCount();
    // With a table of 50 stages, finishing stage 49 leads to 50, which is brought back to 49 while
    // the unlocked stage is set to 50. Later rounds of stage 49 then lie behind the unlocked stage
    // and no longer move the progress.
    if (stageCount == 0 || CurrentStageIndex() < stageCount)
        return;
    SetCurrentStageIndex(stageCount - 1);
    SetUnlockedStageIndex(stageCount);
}

int PlayerDataModule::CurrentProgress() const
{
    if (CurrentGameMode() == GameMode::TenRush)
        return CurrentLevelIndex();
    return ProgressOf(CurrentStageIndex(), CurrentLevelIndex());
}

int PlayerDataModule::UnlockedProgress(GameMode mode) const
{
    return ProgressOf(GetUnlockedStageIndex(mode), GetUnlockedLevelIndex(mode));
}

int PlayerDataModule::NormalProgress() const
{
    return UnlockedProgress(GameMode::Normal);
}

int PlayerDataModule::HeroProgress() const
{
    return UnlockedProgress(GameMode::Hero);
}

int PlayerDataModule::MaxProgress() const
{
    return std::max(NormalProgress(), HeroProgress());
}

// Adds both modes, so a step in either counts: 45 in Normal and 20 in Hero give 65, where
// MaxProgress gives 45.
int PlayerDataModule::LevelProgress() const
{
    return SaturatingAdd(NormalProgress(), HeroProgress());
}

// The best score is held against the stage's running total, not one level's points: 300 plus 50
// beats a best of 320.
void PlayerDataModule::AddStageScore(int stageId, int addScore)
{
    const int score = PlayerPrefsUtil::AddInt(StageKey(GameDefine::CurrentScore, stageId), addScore);
    if (score > BestScore(stageId))
        PlayerPrefsUtil::SetInt(StageKey(GameDefine::BestScore, stageId), score);
}

// Falls back to the last score while the stage has no points yet, as after its restart at level 0.
int PlayerDataModule::GetCurrentScore(int stageId) const
{
    const int score = PlayerPrefsUtil::GetInt(StageKey(GameDefine::CurrentScore, stageId));
    return score > 0 ? score : GetLastScore(stageId);
}

int PlayerDataModule::GetLastScore(int stageId) const
{
    return PlayerPrefsUtil::GetInt(StageKey(GameDefine::LastScore, stageId));
}

int PlayerDataModule::BestScore(int stageId) const
{
    return PlayerPrefsUtil::GetInt(StageKey(GameDefine::BestScore, stageId));
}

// Finishing stage 0 sets its level back to 0, so the level alone would forget that it was reached;
// an unlocked later stage answers for it.
bool PlayerDataModule::HasReachedNormalLevel(int levelIndex) const
{
    const std::string firstStageKey = Format(GameDefine::ArcadeLevelIndex, 0, GetModeSuffrix(GameMode::Normal));
    return GetUnlockedStageIndex(GameMode::Normal) > 0 || PlayerPrefsUtil::GetInt(firstStageKey) >= levelIndex;
}

bool PlayerDataModule::IsBoostCanShow() const
{
    // The constant counts levels from 1 and progress from 0: a value of 10 is met at progress 9,
    // with nine levels passed.
    return NormalProgress() >= GameDefine::BoostShowLevel - 1;
}

bool PlayerDataModule::IsBoostUnlocked() const
{
    return NormalProgress() >= GameDefine::BoostUnlockLevel - 1;
}

bool PlayerDataModule::isHeroModeUnlock() const
{
    return GetUnlockedStageIndex(GameMode::Normal) > 0;
}

// The second comparison is strict because Normal must have finished the stage. With both modes
// unlocked to 3, Hero may enter stage 2 but not 3.
bool PlayerDataModule::IsHeroStageUnlocked(int stageId) const
{
    return stageId <= GetUnlockedStageIndex(GameMode::Hero) && stageId < GetUnlockedStageIndex(GameMode::Normal);
}

// Picks the stage Normal has yet to finish, unless Hero is unlocked beyond it. With Normal at 3,
// stage 3 qualifies for Hero at 2 or 3, but not at 4.
bool PlayerDataModule::IsShowStageText(int stageId) const
{
    return CurrentGameMode() == GameMode::Hero && stageId == GetUnlockedStageIndex(GameMode::Normal) &&
           stageId >= GetUnlockedStageIndex(GameMode::Hero);
}

bool PlayerDataModule::CanShowNextStageBtn() const
{
    const int heroStage = GetUnlockedStageIndex(GameMode::Hero);
    const int normalStage = GetUnlockedStageIndex(GameMode::Normal);
    Log::Info(Format("CanShowNextStageBtn : {0} {1} {2}", CurrentGameMode(), heroStage, normalStage));
    return CurrentGameMode() != GameMode::Hero || heroStage < normalStage;
}

bool PlayerDataModule::IsTenRushUnlock() const
{
    return NormalProgress() >= TenRushUnlockProgress;
}
