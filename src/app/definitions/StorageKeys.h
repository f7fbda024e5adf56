/*
 * Spells the store keys under which the player's progress, stocks, settings and event states are
 * kept. The text is the link to data already saved: change it and the old value stays behind under
 * the old key while reads find nothing. A template has to be filled with the same arguments in the
 * same order wherever it is read, written or deleted.
 */
#pragma once

// The keys of the player's state in the store. A key with placeholders is filled in with Format(); the "_2" in
// some of them is plain text.
namespace GameDefine
{
// Progress. A lone {0} is the mode suffix; otherwise {0} is the stage and {1} the suffix.
inline constexpr auto ArcadeLevelIndex = "ArcadeLevelIndex_{0}{1}";
inline constexpr auto UnlockedLevelIndex = "UnlockedLevelIndex{0}";
inline constexpr auto CurrentStageIndex = "CurrentStageIndex{0}";
inline constexpr auto UnlockedStageIndex = "UnlockedStageIndex{0}";
// Stage and suffix touch: stage 3 with an empty suffix gives CurrentScore_3. A suffix that began
// with a digit would run into the stage, as stage 1 with suffix 2 would read like stage 12.
inline constexpr auto CurrentScore = "CurrentScore_{0}{1}";
inline constexpr auto LastScore = "LastScore_{0}{1}";
inline constexpr auto BestScore = "BestScore_{0}{1}";
inline constexpr auto CurrentGameMode = "CurrentGameMode";
inline constexpr auto GameFailureNum = "GameFailureNum_{0}_2{1}";
inline constexpr auto LevelTimes = "LevelTimes_{0}_2{1}";
// From here to the end of the group there is no stage or suffix, so all modes and stages share
// each value.
inline constexpr auto ReviveCount = "ReviveCount";
inline constexpr auto WinningStreakCountNew = "WinningStreakCountNew";
inline constexpr auto WinningStreakCountLastNew = "WinningStreakCountLastNew";
inline constexpr auto GuideLevelPairNum = "GuideLevelPairNum";

// The level in progress: {0} stage, {1} suffix. GameHistory takes the LevelType name before them, and
// ArcadePlanetCribCount the planet's name and index between them.
inline constexpr auto GameHistory = "GameHistory_{0}_{1}_2{2}";
// The keys of this group hold no level number. A stage and suffix have room for one level in
// progress, and the next level's data lands on the same keys.
inline constexpr auto ArcadeCollectLevel = "ArcadeCollectLevel_{0}_2{1}";
inline constexpr auto ArcadeFireFlyCount = "ArcadeFireFlyCount_{0}_2{1}";
inline constexpr auto ArcadeFireFlyPos = "ArcadeFireFlyPos_{0}_2{1}";
inline constexpr auto ArcadeGhostCellList = "ArcadeGhostCellList_{0}_2{1}";
inline constexpr auto ArcadeStoneData = "ArcadeStoneData_{0}_2{1}";
inline constexpr auto ArcadeIceData = "ArcadeIceData_{0}_2{1}";
inline constexpr auto ArcadeGrassData = "ArcadeGrassData_{0}_2{1}";
inline constexpr auto ArcadeTargetNumData = "ArcadeTargetNumData_{0}_2{1}";
inline constexpr auto ArcadeFlipData = "ArcadeFlipData_{0}_2{1}";
inline constexpr auto ArcadeButterflyData = "ArcadeButterflyData_{0}_2{1}";
// Filled in the order stage, planet name, index, suffix. Stage 3, name Planet, index 1 and an
// empty suffix would give ArcadePlanetCribCount_3_Planet_1_2, where the last 2 is the fixed text.
inline constexpr auto ArcadePlanetCribCount = "ArcadePlanetCribCount_{0}_{1}_{2}_2{3}";

// Stocks and timed props: {0} stage, {1} suffix. NotEnough takes a PropType name.
inline constexpr auto PropCoinNum = "PropCoinNum";
inline constexpr auto PropHammerNum = "PropHammerNum";
inline constexpr auto PropBombNum = "PropBombNum";
// PropType has no member called Rollback, so a key built from the enum's names would miss this
// stock.
inline constexpr auto PropRollbackNum = "PropRollbackNum";
inline constexpr auto PropBoostNum = "PropBoostNum";
inline constexpr auto PropRocketNum = "PropRocketNum";
inline constexpr auto PropBombLimit = "PropBombLimit";
inline constexpr auto PropHammerLimit = "PropHammerLimit";
inline constexpr auto PropUndoLimit = "PropUndoLimit";
inline constexpr auto PropRocketLimit = "PropRocketLimit";
// This key and PropDoubleRewardBuffTime don't follow the pattern of the others, so neither can be
// derived from the name LimitPropType::DoubleLimit.
inline constexpr auto DoubleRewardBuff = "DoubleRewardBuff";
inline constexpr auto PropBombLimitTime = "PropBombLimitTime";
inline constexpr auto PropHammerLimitTime = "PropHammerLimitTime";
inline constexpr auto PropUndoLimitTime = "PropUndoLimitTime";
inline constexpr auto PropRocketLimitTime = "PropRocketLimitTime";
inline constexpr auto PropDoubleRewardBuffTime = "PropDoubleRewardBuffTime";
// Kept per stage and suffix, with an underscore between the two and no fixed 2: stage 3 and an
// empty suffix give PropBombLimitUseNum_3_ with the underscore left at the end.
inline constexpr auto PropBombLimitUseNum = "PropBombLimitUseNum_{0}_{1}";
inline constexpr auto PropHammerLimitUseNum = "PropHammerLimitUseNum_{0}_{1}";
inline constexpr auto PropUndoLimitUseNum = "PropUndoLimitUseNum_{0}_{1}";
inline constexpr auto PropRocketLimitUseNum = "PropRocketLimitUseNum_{0}_{1}";
inline constexpr auto BoostFreeEndTime = "BoostFreeEndTime";
inline constexpr auto ShopFreeGiftTime = "ShopFreeGiftTime";
inline constexpr auto ShopADGiftTime = "ShopADGiftTime";
// Hammer gives NotEnoughHammer, so renaming a PropType member would also move this key.
inline constexpr auto NotEnough = "NotEnough{0}";

// Settings, totals and counters: {0} is the name of a collected kind.
inline constexpr auto MusicState = "MusicState";
inline constexpr auto SoundState = "SoundState";
inline constexpr auto DragState = "DragState";
inline constexpr auto DefaultDragState = "DefaultDragState";
inline constexpr auto VibrateState = "VibrateState";
inline constexpr auto AutoHintState = "AutoHintState";
inline constexpr auto TutorialState = "TutorialState";
inline constexpr auto TutorialUser = "TutorialUser";
inline constexpr auto TotalScore = "TotalScore";
inline constexpr auto TotalPairNum = "TotalPairNum";
inline constexpr auto TotalTime = "TotalTime";
inline constexpr auto StarNum = "StarNum";
inline constexpr auto RushStar = "RushStar";
inline constexpr auto CollectionGoalType = "CollectionGoalType_{0}";
inline constexpr auto UserLevel = "UserLevel";
inline constexpr auto GameCheatAddTime = "GameCheatAddTime";
inline constexpr auto AppRateLevelProgress = "AppRateLevelProgress";
inline constexpr auto AppRateTimeStamp = "AppRateTimeStamp";
inline constexpr auto AppRateNum = "AppRateNum";
inline constexpr auto AppRateStar = "AppRateStar";

// Starts and days
inline constexpr auto AppFirstOpen = "AppFirstOpen";
inline constexpr auto AppFirstInstallVersion = "AppFirstInstallVersion";
inline constexpr auto LastGameTime = "LastGameTime";
inline constexpr auto TotalGameDay = "TotalGameDay";
inline constexpr auto AdProductShowIndex = "AdProductShowIndex";
inline constexpr auto QuickSaleState = "QuickSaleState";
inline constexpr auto OfferIdToday = "OfferIdToday";
inline constexpr auto FirstGuideOver = "FirstGuideOver";

// Guides and toasts: {0} is the name of a collect guide.
inline constexpr auto FirstCollectGuide = "First{0}Guide";
inline constexpr auto ShowHammerToast = "ShowHammerToast";
inline constexpr auto ShowBombToast = "ShowBombToast";

// Ten pass
inline constexpr auto TenPassSeason = "TenPassSeason";
// No ten pass key contains the season, so a new season finds the last one's values until they are
// overwritten or removed.
inline constexpr auto TenPassEndDate = "TenPassEndDate";
inline constexpr auto TenPassCurrentLevel = "TenPassCurrentLevel";
inline constexpr auto TenPassCurrentMoon = "TenPassCurrentMoon";
inline constexpr auto TenPassCurrentExp = "TenPassCurrentExp";
inline constexpr auto TenPassCurrentIsStart = "TenPassCurrentIsStart";
inline constexpr auto TenPassCurrentIsShowPass = "TenPassCurrentIsShowPass";
// There is no level in this key or the next, so whatever is kept per level has to fit in the one
// value.
inline constexpr auto TenPassGetPassReward = "TenPassGetPassReward";
inline constexpr auto TenPassGetFreeReward = "TenPassGetFreeReward";
inline constexpr auto TenPassIsGetPass = "TenPassIsGetPass";

// Winning streak, ten rush and the player's profile
inline constexpr auto WinningStreakData = "WinningStreakData";
inline constexpr auto WinningStreakUIData = "WinningStreakUIData";
inline constexpr auto LastUnclaimedRewardsIds = "LastUnclaimedRewardsIds";
inline constexpr auto TenRushData = "TenRushData";
inline constexpr auto LocalUserData = "LocalUserData";
inline constexpr auto UserName = "UserName";
inline constexpr auto UserFrame = "UserFrame";
inline constexpr auto UserPortrait = "UserPortrait";

// Number carnival, offer ladders, Dizi and the newbie programme
inline constexpr auto IsNumberCarnivalTurnOn = "IsNumberCarnivalTurnOn";
inline constexpr auto NumberCarnivalList = "NumberCarnivalList";
inline constexpr auto NumberCarnivalLevel = "NumberCarnivalLevel";
inline constexpr auto NumberCarnivalCurrentNum = "NumberCarnivalCurrentNum";
inline constexpr auto NumberCarnivalAmount = "NumberCarnivalAmount";
inline constexpr auto NumberCarnivalArcadeAmount = "NumberCarnivalArcadeAmount";
inline constexpr auto NumberCarnivalStartTimeStamp = "NumberCarnivalStartTimeStamp";
inline constexpr auto NumberCarnivalTurnOnDialogFlag = "NumberCarnivalTurnOnDialogFlag";
inline constexpr auto EndlessTreasureTurnOn = "EndlessTreasureTurnOn";
inline constexpr auto EndlessTreasureDateTime = "EndlessTreasureDateTime";
// Current comes first here and in CurrentMidNightPartyLevel, so a search by the feature's prefix
// would miss both.
inline constexpr auto CurrentEndlessTreasureLevel = "CurrentEndlessTreasureLevel";
inline constexpr auto EndlessTreasureUIShow = "EndlessTreasureUIShow";
inline constexpr auto MidNightPartyTurnOn = "MidNightPartyTurnOn";
inline constexpr auto MidNightPartyDateTime = "MidNightPartyDateTime";
inline constexpr auto CurrentMidNightPartyLevel = "CurrentMidNightPartyLevel";
inline constexpr auto MidNightPartyUIShow = "MidNightPartyUIShow";
// The stored text ends in _v2, which the constant's name does not show.
inline constexpr auto DiziSaveData = "DiziSaveData_v2";
inline constexpr auto NewbieSaveData = "NewbieSaveData";
} // namespace GameDefine
