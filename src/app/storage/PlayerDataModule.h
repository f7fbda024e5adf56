#pragma once

#include "app/core/Singleton.h"
#include "app/definitions/GameEnums.h"
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class GoalType;
enum class LinkType;
enum class MergeType;
struct ArcadeLevel;
struct ArcadeStage;
struct BlockConfig;
struct IceConfig;
struct LevelBlock;
struct SavedGameData;
enum class PassRewardState;
struct RewardInfo;

// The one door to the player's saved state. It reads and writes the store on every call, so every screen sees the
// same truth and nothing needs flushing.
//
// The sections from "Level building" on are defined in their features' folders. They name their types by forward
// declaration, and keep what they hold in memory in a Global<> of their own.
class PlayerDataModule : public Singleton<PlayerDataModule>
{
public:
    // ---- Settings

    bool MusicState() const;
    // Also starts or pauses the music.
    void SetMusicState(bool isOn);
    bool SoundState() const;
    void SetSoundState(bool isOn);
    bool VibrateState() const;
    void SetVibrateState(bool isOn);
    bool AutoHintState() const;
    void SetAutoHintState(bool isOn);
    // Whether pairs can be taken by swiping.
    bool DragState() const;
    void SetDragState(bool isOn);
    bool DefaultDragState() const;
    void SetDefaultDragState(bool isOn);
    // Whether the player asked to see the tutorial again.
    bool TutorialState() const;
    void SetTutorialState(bool isReplaying);
    bool IsUseOldGuide() const;
    void SetIsUseOldGuide(bool isOld);

    // ---- Totals. Those that return a number give the new total.

    int UserLevel() const;
    void SetUserLevel(int level);
    int GetTotalScore() const;
    // The score also counts as ten pass experience.
    int AddTotalScore(int addScore);
    int GetTotalPairNum() const;
    void AddTotalPairNum();
    int GetTotalTime() const;
    void AddTotalTime();
    // A ten rush run has stars of its own.
    int GetStarNum() const;
    int AddStarNum(int addScore);

    // Counted by the kind's name alone, so IceType::Ice and FireFlyType::Ice share a counter.
    template <class Kind>
    int GetCollectionNum(Kind kind) const
    {
        return CollectedCount(EnumName(kind));
    }
    template <class Kind>
    void AddCollectionNum(Kind kind, int num)
    {
        CountCollected(EnumName(kind), num);
    }

    int GameCheatAddTime() const;
    void AddGameCheatTime(int sec);
    // Zero outside test mode.
    int GetCheatGameTime() const;
    void ShowPropCount() const;

    // ---- Coins and props. `type` is a ResourceType; `place` names the feature, or what the coins bought.

    int GetPropNum(PropType kind) const;
    // Overwrites a stock, with no notice and no report.
    void SetPropNum(PropType kind, int num);
    int CoinNum() const { return GetPropNum(PropType::Coin); }
    int HammerNum() const { return GetPropNum(PropType::Hammer); }
    int BombNum() const { return GetPropNum(PropType::Bomb); }
    int UndoNum() const { return GetPropNum(PropType::Undo); }
    int BoostNum() const { return GetPropNum(PropType::Boost); }
    int RocketNum() const { return GetPropNum(PropType::Rocket); }

    // Whether the coins would buy `num` of the prop.
    bool CheckIsEnough(PropType kind, int num) const;
    // Takes `number` coins, or one prop. The caller has checked the balance.
    void UseProp(PropType kind, std::string_view type, std::string_view place, int number = 1);
    // Without `isUpdateNum` the counters on screen are not told, so that an animation can bring the news.
    void AddProp(PropType kind, int addNum, std::string_view type, std::string_view place, bool isUpdateNum = true);

    // Runs `action` whenever the prop's stock or free use changes. Coins raise UI_EVENT_REFRESH_MONEY_NUM instead.
    void AddUpdateNumEvent(PropType kind, const Owner* owner, Action action);
    void RemoveUpdateNumEvent(PropType kind, const Owner* owner);

    // ---- Timed props: while its time runs, a prop is free once in every level.

    void UseProp(LimitPropType kind, std::string_view type, std::string_view place, int number = 1);
    // `addNum` is in seconds, but in minutes for BoostLimit.
    void AddProp(LimitPropType kind, int addNum, std::string_view type, std::string_view place,
                 bool isUpdateNum = true);

    // The seconds that were granted, the Utils::Timestamp they count from, and the free uses left in this level.
    int Limit(LimitPropType kind) const;
    int LimitTime(LimitPropType kind) const;
    int LimitUseNum(LimitPropType kind) const;
    int BombLimit() const { return Limit(LimitPropType::BombLimit); }
    int BombLimitTime() const { return LimitTime(LimitPropType::BombLimit); }
    int BombLimitUseNum() const { return LimitUseNum(LimitPropType::BombLimit); }
    int HammerLimit() const { return Limit(LimitPropType::HammerLimit); }
    int HammerLimitTime() const { return LimitTime(LimitPropType::HammerLimit); }
    int HammerLimitUseNum() const { return LimitUseNum(LimitPropType::HammerLimit); }
    int UndoLimit() const { return Limit(LimitPropType::UndoLimit); }
    int UndoLimitTime() const { return LimitTime(LimitPropType::UndoLimit); }
    int UndoLimitUseNum() const { return LimitUseNum(LimitPropType::UndoLimit); }
    int RocketLimit() const { return Limit(LimitPropType::RocketLimit); }
    int RocketLimitTime() const { return LimitTime(LimitPropType::RocketLimit); }
    int RocketLimitUseNum() const { return LimitUseNum(LimitPropType::RocketLimit); }
    int DoubleRewardBuffLimit() const { return Limit(LimitPropType::DoubleLimit); }
    int DoubleRewardBuffLimitTime() const { return LimitTime(LimitPropType::DoubleLimit); }

    // Time that is left over is carried into the new period.
    void AddLimit(LimitPropType kind, int addSec);
    void AddBombLimit(int addSec) { AddLimit(LimitPropType::BombLimit, addSec); }
    void AddHammerLimit(int addSec) { AddLimit(LimitPropType::HammerLimit, addSec); }
    void AddUndoLimit(int addSec) { AddLimit(LimitPropType::UndoLimit, addSec); }
    void AddRocketLimit(int addSec) { AddLimit(LimitPropType::RocketLimit, addSec); }
    void AddDoubleRewardLimit(int addSec) { AddLimit(LimitPropType::DoubleLimit, addSec); }

    // The seconds left. Asking is what ends a period that has run out.
    int GetLimitSecond(LimitPropType kind);
    int GetBombLimitSecond() { return GetLimitSecond(LimitPropType::BombLimit); }
    int GetHammerLimitSecond() { return GetLimitSecond(LimitPropType::HammerLimit); }
    int GetUndoLimitSecond() { return GetLimitSecond(LimitPropType::UndoLimit); }
    int GetRocketLimitSecond() { return GetLimitSecond(LimitPropType::RocketLimit); }
    int GetDoubleRewardSecond() { return GetLimitSecond(LimitPropType::DoubleLimit); }

    bool IsCanUseLimit(LimitPropType kind) const { return Limit(kind) > 0 && LimitUseNum(kind) > 0; }
    bool IsCanUseBombLimit() const { return IsCanUseLimit(LimitPropType::BombLimit); }
    bool IsCanUseHammerLimit() const { return IsCanUseLimit(LimitPropType::HammerLimit); }
    bool IsCanUseUndoLimit() const { return IsCanUseLimit(LimitPropType::UndoLimit); }
    bool IsCanUseRocketLimit() const { return IsCanUseLimit(LimitPropType::RocketLimit); }
    bool IsDoubleBuff() const { return Limit(LimitPropType::DoubleLimit) > 0; }

    // Restates every running period as the time left from now.
    void RecalculatePropLimitTime();
    // Gives back the free uses, for a new level.
    void ResetArcadeGameLimitProp();

    // ---- Boosters and the shop's gifts

    DateTime BoostFreeEndTime() const;
    void SetBoostFreeEndTime(DateTime time);
    bool IsInFreeBoostTime() const;
    void RewardBoostFreeTime(TimeSpan timeSpan);
    BoostPropType RandomBoostPropType() const;

    // When each gift was last claimed.
    DateTime ShopFreeGiftTime() const;
    DateTime ShopADGiftTime() const;
    // Zero or less once the gift is ready.
    int64_t GetShopGiftReadySeconds(ShopFreeRewardType kind, DateTime now) const;
    void ClaimShopGift(ShopFreeRewardType kind, DateTime now);

    // ---- Modes, stages and levels. Indexes count from 0, and are those of the current mode unless one is given.

    static constexpr int TenRushStageIndex = -1;

    // TenRush for as long as a run lasts; it is never stored.
    GameMode CurrentGameMode() const;
    void SetCurrentGameMode(GameMode mode);
    // What the keys of a mode end in.
    std::string ModeSuffrix() const;
    static std::string GetModeSuffrix(GameMode mode);
    // A key whose placeholders are stage and suffix, filled in for the current stage or a given one.
    std::string StageKey(std::string_view format) const;
    std::string StageKey(std::string_view format, int stageId) const;

    int CurrentStageIndex() const;
    void SetCurrentStageIndex(int stageId);
    int UnlockedStageIndex() const;
    void SetUnlockedStageIndex(int stageId);
    int UnlockedLevelIndex() const;
    void SetUnlockedLevelIndex(int level);
    int GetUnlockedStageIndex(GameMode mode) const;
    int GetUnlockedLevelIndex(GameMode mode) const;
    // The level to play next, in the current stage or a given one.
    int CurrentLevelIndex() const;
    int CurrentLevelIndex(int stageId) const;
    // Level 0 begins a new pass of the stage: its score becomes the last score.
    void SetLevelIndex(int stageId, int level);

    // Progress is a level's place counted through all stages.
    int CurrentProgress() const;
    int NormalProgress() const;
    int HeroProgress() const;
    int MaxProgress() const;
    int LevelProgress() const;

    void AddStageScore(int stageId, int addScore);
    // The last pass's score until this one has any.
    int GetCurrentScore(int stageId) const;
    int GetLastScore(int stageId) const;
    int BestScore(int stageId) const;

    bool IsBoostCanShow() const;
    bool IsBoostUnlocked() const;
    bool isHeroModeUnlock() const;
    bool IsHeroStageUnlocked(int stageId) const;
    // Whether the stage list says that this stage must first be passed in Normal.
    bool IsShowStageText(int stageId) const;
    bool CanShowNextStageBtn() const;
    bool IsTenRushUnlock() const;

    // ---- The level being played

    void GameComplete(int addScore);
    void GameRestart();
    // Returns the new count of failures.
    int GameFailure();
    int GetGameFailureCount() const;
    // How often the level was started.
    int GetLevelTimes() const;
    int AddLevelTimes();
    void ClearLevelTimes();
    int GetReviveCount() const;
    void AddReviveCount();
    void ClearReviveCount();

    // Counts from -1. Clearing keeps the count aside, for a revive to restore.
    int GetWinningStreakCount() const;
    void AddWinningStreakCount();
    void ClearWinningStreakCount();
    void RestoreWinningStreakCount();
    void ClearWinningStreakLastCount();

    // True unless a board is saved.
    bool IsNewLevel() const;
    // Forgets the saved board of the current stage, or of a given one, in the mode with that suffix.
    void DeleteCollectData(std::string_view modeSuffrix);
    void DeleteCollectData(std::string_view modeSuffrix, int stageId);

    bool IsGuideLevel(int stageId, int levelId) const;
    int GuideLevelPairNum() const;
    // Clears the count of pairs taken in a tutorial level, or adds one to it.
    void SetGuideLevelPairNum(bool isClear);
    // The rule that the current level teaches, and the pairs that show it.
    GuideType GetPlayMethodGuideType(LinkType& linkType, MergeType& mergeType) const;
    // Whether a pair that follows the current level's card leads to another one: a level with two lessons spends
    // more than one pair on its first.
    bool IsGuideLessonGoingOn() const;

    void JumpLevel(int stageIndex, int levelIndex);
    void ResetTenRushData();

    // ---- Asking for a rating

    bool UserRatedApp() const;
    void SetUserRatedApp(bool hasRated);
    // As they were when the rate dialog was last closed, and how often it has been.
    int AppRateLevelProgress() const;
    int AppRateTimeStamp() const;
    int AppRateNum() const;
    void SetAppRateData(int levelProgress, int timeStamp, int num);
    // Whether enough time and progress have gone by to ask again.
    bool ShowNativeAppRate() const;

    // ---- Level building (puzzle/)

    // Reads the block and stage tables.
    void LoadLevelTables();
    int StageCount() const;
    // The last stage for an index that the table lacks.
    const ArcadeStage& GetArcadeStage(int index) const;
    // The stage being played: the rush stage for as long as a run lasts.
    const ArcadeStage& GetArcadeStage() const;
    const ArcadeStage& GetRushStage() const;
    std::vector<GoalType> GetGoalTypeList(const ArcadeStage& arcadeStage, int level) const;

    static constexpr int CurrentLevel = -1;
    // A tutorial level, or the level that is stored for this stage and mode, or else a new one, which is stored.
    ArcadeLevel GetArcadeLevel(int levelIndex = CurrentLevel);

    // Fills `blockList` with a level's blocks from the top, about `line` lines of them, and gives their true height.
    int CreateCollectData(const ArcadeStage& arcadeStage, const std::vector<GoalType>& goalList,
                          std::vector<LevelBlock>& blockList, int line, int levelIndex) const;
    LevelBlock GetLevelBlock(int id) const;
    // Lays one of the listed blocks of flower pots over the block.
    void DealSlimeWeak(LevelBlock& block, const std::vector<BlockConfig>& slimeWeakList, bool hasMultiIceGrass) const;
    // Each of these is drawn from the rows that fit.
    std::optional<IceConfig> GetIceConfig(int levelId) const;
    std::vector<int> GetDirectionIIceConfig(bool isShort) const;

    // ---- Cloud record (app/storage/)

    SavedGameData ReadGameData() const;
    // Takes the record over if it is ahead. That the player has paid is restored in any case.
    void WriteGameData(SavedGameData record);

    // ---- Ten pass (events/streak_pass_rush/rules/)

    void InitTenPass();
    // Starts a new season if the last one's end has come, or if a flag says so; `needClear` makes it season 1.
    void UpdatePassTime(bool needClear = false, bool isCompleted = false);
    int TenPassSeason() const;
    DateTime TenPassEndTime() const;
    int TenPassCurrentLevel() const;
    // Towards the next level.
    int TenPassCurrentExp() const;
    // Gains one level at most; what is left over counts at the next call.
    void AddTenPassExp(int exp);
    // The board shows a moon for each level gained. Each true answer uses one up.
    bool ShowCurrentLevelMoon();
    int TenPassCurrentMoon() const;

    // Whether the player owns this season's pass.
    bool TenPassIsGetPass() const;
    void SetTenPassGetPass();
    // Whether this season's start, and the offer of its pass, have been shown.
    bool TenPassCurrentIsStart() const;
    void SetTenPassCurrentIsStart(bool isShown);
    bool TenPassCurrentIsShowPass() const;
    void SetTenPassCurrentIsShowPass(bool isShown);

    // `isPass` picks the owners' side of the track. TenPassInfo::ExtraIndex stands for the next extra chest.
    PassRewardState GetTenPassState(int index, bool isPass) const;
    // What was granted; nothing unless the reward was unlocked.
    std::optional<std::vector<RewardInfo>> ClaimTenPassReward(int index, bool isPass);
    // How many extra chests, and how many rewards in all, have been claimed.
    int GetPassExtraNum() const;
    int GetPassRewardCount() const;
    // Whether that is every reward of the season.
    bool NeedTurnOnNewTenPass() const;

    // ---- Number carnival (events/collection_offers/rules/)

    bool IsNumberCarnivalTurnOn() const;
    void SetIsNumberCarnivalTurnOn(bool isOn);
    // The lucky digit.
    int NumberCarnivalNum() const;
    void SetNumberCarnivalNum(int digit);
    // The digits banked in this window.
    int NumberCarnivalAmount() const;
    void SetNumberCarnivalAmount(int amount);
    void AddNumberCarnivalAmount(int count);
    // The digits collected in the level being played.
    int NumberCarnivalArcadeAmount() const;
    void SetNumberCarnivalArcadeAmount(int amount);
    void AddNumberCarnivalArcadeAmount(int count);
    void ResetNumberCarnivalArcadeAmount() { SetNumberCarnivalArcadeAmount(0); }
    // A Utils::Timestamp; 0 before the first window.
    int NumberCarnivalStartTimeStamp() const;
    void SetNumberCarnivalStartTimeStamp(int timeStamp);
    // Whether a level has introduced this window.
    bool NumberCarnivalTurnOnDialogFlag() const;
    void SetNumberCarnivalTurnOnDialogFlag(bool wasShown);

    // Also turns the carnival on or off to match.
    bool IsNumberCarnivalUnLock();
    bool IsNewNumberCarnival() const;
    // The window counts from today's midnight.
    void StartNewNumberCarnival(int startTimeStamp);

    // ---- Endless treasure and midnight party (events/collection_offers/rules/)

    bool IsUnlockTreasure() const;
    // Keeps the time of day.
    static DateTime GetMondayDateTime(DateTime dateTime);
    // Whether the dialog of either ladder is open.
    bool EndlessTreasureUIShow() const;
    void SetEndlessTreasureUIShow(bool isShown);

    // OfferLadder says what these mean, and does the same for either ladder.
    bool EndlessTreasureTurnOn() const;
    void SetEndlessTreasureTurnOn(bool isOn);
    DateTime EndlessTreasureDateTime() const;
    void SetEndlessTreasureDateTime(DateTime monday);
    int CurrentEndlessTreasureLevel() const;
    void SetCurrentEndlessTreasureLevel(int level);
    void AddEndlessTreasureLevel(int level);
    int GetRemainEndlessTreasure(DateTime dateTime);

    bool MidNightPartyTurnOn() const;
    void SetMidNightPartyTurnOn(bool isOn);
    DateTime MidNightDateTime() const;
    void SetMidNightDateTime(DateTime monday);
    int CurrentMidNightPartyLevel() const;
    void SetCurrentMidNightPartyLevel(int level);
    void AddMidNightPartyLevel(int level);
    int GetRemainMidNightParty(DateTime dateTime);

protected:
    void OnInit() override;

private:
    void InitArcadeBlock();
    int CollectedCount(std::string_view kindName) const;
    void CountCollected(std::string_view kindName, int num);
    void AnnounceStock(PropType kind) const;
    void ReportShortage(PropType kind) const;
    int UnlockedProgress(GameMode mode) const;
    // Whether Normal has come to that level of its first stage, or is past the stage.
    bool HasReachedNormalLevel(int levelIndex) const;
    void AdvanceLevel(int stageId, int level);
    void AdvanceStage(int finishedStage);
    void KeepStageInTable();
    void PostProgress() const;

    // Nothing for a kind that is not a prop.
    Signal<>* UpdateNumEvent(PropType kind);
    const Signal<>* UpdateNumEvent(PropType kind) const;

    // Each runs when that prop's stock or its free use changes.
    Signal<> m_HammerUpdateNumEvent;
    Signal<> m_BombUpdateNumEvent;
    Signal<> m_UndoUpdateNumEvent;
    Signal<> m_BoostUpdateNumEvent;
    Signal<> m_RocketUpdateNumEvent;
};
