/*
 * Holds the player's settings and running totals, each read from and written to PlayerPrefsUtil at
 * the moment of the call. Where a getter passes a default, that is the answer until the key is
 * first written. Some setters also pass the change on: to the audio manager, to event listeners,
 * to the ten pass, or to a leaderboard or tournament. They store first where they store at all,
 * except that a score reaches the ten pass before the total. The star methods also depend on the
 * current game mode, which picks the counter.
 */
#include "app/storage/PlayerDataModule.h"

#include "app/audio/AudioManager.h"
#include "app/core/EventManager.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/GameServiceIds.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

void PlayerDataModule::OnInit()
{
    InitArcadeBlock();
    InitTenPass();
    // The game may have been killed with a ladder open.
    if (EndlessTreasureUIShow())
        SetEndlessTreasureUIShow(false);
}

void PlayerDataModule::InitArcadeBlock()
{
    LoadLevelTables();
    KeepStageInTable();
}

bool PlayerDataModule::MusicState() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::MusicState, true);
}

void PlayerDataModule::SetMusicState(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::MusicState, isOn);
    if (isOn)
        AudioManager::Instance().PlayBackgroundMusic();
    else
        AudioManager::Instance().PauseBackgroundMusic();
}

bool PlayerDataModule::SoundState() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::SoundState, true);
}

// Only stores the flag; unlike the music setter, it makes no call to the audio manager.
void PlayerDataModule::SetSoundState(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::SoundState, isOn);
}

bool PlayerDataModule::VibrateState() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::VibrateState, true);
}

void PlayerDataModule::SetVibrateState(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::VibrateState, isOn);
}

bool PlayerDataModule::AutoHintState() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::AutoHintState, true);
}

void PlayerDataModule::SetAutoHintState(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::AutoHintState, isOn);
    // Raised after the write, so a listener that reads AutoHintState gets the new value.
    EventManager::Instance().TriggerEvent(EventName::UpdateAutoHintState);
}

// The player's own choice wins, and DefaultDragState counts only while none is stored. After the
// first SetDragState, changing the default no longer has an effect here.
bool PlayerDataModule::DragState() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::DragState, DefaultDragState());
}

void PlayerDataModule::SetDragState(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::DragState, isOn);
}

bool PlayerDataModule::DefaultDragState() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::DefaultDragState);
}

void PlayerDataModule::SetDefaultDragState(bool isOn)
{
    PlayerPrefsUtil::SetBool(GameDefine::DefaultDragState, isOn);
}

bool PlayerDataModule::TutorialState() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TutorialState);
}

void PlayerDataModule::SetTutorialState(bool isReplaying)
{
    PlayerPrefsUtil::SetBool(GameDefine::TutorialState, isReplaying);
}

// A player without this key counts as using the old guide, which keeps IsGuideLevel false for
// levels 2 and 3 until false is stored.
bool PlayerDataModule::IsUseOldGuide() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TutorialUser, true);
}

void PlayerDataModule::SetIsUseOldGuide(bool isOld)
{
    PlayerPrefsUtil::SetBool(GameDefine::TutorialUser, isOld);
}

int PlayerDataModule::UserLevel() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::UserLevel);
}

void PlayerDataModule::SetUserLevel(int level)
{
    PlayerPrefsUtil::SetInt(GameDefine::UserLevel, level);
}

int PlayerDataModule::GetTotalScore() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::TotalScore);
}

int PlayerDataModule::AddTotalScore(int addScore)
{
    // The pass gets the points just earned, not the total: adding 50 to a score of 1000 gives 50
    // experience and returns 1050.
    AddTenPassExp(addScore);
    return PlayerPrefsUtil::AddInt(GameDefine::TotalScore, addScore);
}

int PlayerDataModule::GetTotalPairNum() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::TotalPairNum);
}

void PlayerDataModule::AddTotalPairNum()
{
    PlayerPrefsUtil::AddInt(GameDefine::TotalPairNum, 1);
}

int PlayerDataModule::GetTotalTime() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::TotalTime);
}

// Counts calls, so the unit of the total is set by how often the caller calls it.
void PlayerDataModule::AddTotalTime()
{
    PlayerPrefsUtil::AddInt(GameDefine::TotalTime, 1);
}

int PlayerDataModule::GetStarNum() const
{
    const bool isRush = CurrentGameMode() == GameMode::TenRush;
    return PlayerPrefsUtil::GetInt(isRush ? GameDefine::RushStar : GameDefine::StarNum);
}

int PlayerDataModule::AddStarNum(int addScore)
{
    // GetStarNum has already chosen the counter for the mode, so rush stars and ordinary stars are
    // never summed. With 40 stars in the current mode, adding 5 gives 45.
    const int total = SaturatingAdd(GetStarNum(), addScore);
    if (CurrentGameMode() == GameMode::TenRush)
    {
        // A rush total goes to the tournament controller alone. Returning here keeps it out of
        // StarNum and off the star leaderboard.
        TournamentController::Instance().ReportScore(total);
        return total;
    }
    PlayerPrefsUtil::SetInt(GameDefine::StarNum, total);
    DataSyncManager::Instance().PostScoreForLeaderboard(total, GameServiceIds::StarLeaderboard());
    return total;
}

int PlayerDataModule::CollectedCount(std::string_view kindName) const
{
    // The kind's name is part of the key, so a kind whose name changes starts a new counter and
    // leaves its old count behind.
    return PlayerPrefsUtil::GetInt(Format(GameDefine::CollectionGoalType, kindName));
}

void PlayerDataModule::CountCollected(std::string_view kindName, int num)
{
    Log::Info(Format("collect {0} of {1}.", num, kindName));
    const int total = PlayerPrefsUtil::AddInt(Format(GameDefine::CollectionGoalType, kindName), num);
    Log::Info(Format("total collect {0} of {1}.", total, kindName));
}

int PlayerDataModule::GameCheatAddTime() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::GameCheatAddTime);
}

void PlayerDataModule::AddGameCheatTime(int sec)
{
    PlayerPrefsUtil::SetInt(GameDefine::GameCheatAddTime, sec);
}

int PlayerDataModule::GetCheatGameTime() const
{
    // The stored value outlives test mode but is ignored outside it, so leaving test mode needs no
    // clean-up.
    return GameDefine::IsTestMode() ? GameCheatAddTime() : 0;
}

void PlayerDataModule::ShowPropCount() const
{
    constexpr int SecondsPerMinute = 60;
    // Whole minutes of the time granted, not of the time left: 90 seconds print as 1 and 59 as 0.
    // The line lists coins, bombs, hammers and undos, then the minutes for bomb, hammer, undo and
    // double reward.
    const auto minutes = [this](LimitPropType kind) { return Limit(kind) / SecondsPerMinute; };
    Log::Warning(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}", CoinNum(), BombNum(), HammerNum(), UndoNum(),
                        minutes(LimitPropType::BombLimit), minutes(LimitPropType::HammerLimit),
                        minutes(LimitPropType::UndoLimit), minutes(LimitPropType::DoubleLimit)));
}
