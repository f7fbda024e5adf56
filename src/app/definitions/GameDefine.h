#pragma once

#include "app/definitions/GameEnums.h"

#include <array>

// The game's tuning numbers and switches. The rest of GameDefine is in StorageKeys.h, GameColors.h and
// BuiltInLevels.h.
namespace GameDefine
{
inline constexpr int ColumnNum = 9;
// Levels in a stage.
inline constexpr int ArcadeStageLevel = 50;
// The columns from the centre outwards: the order in which props, targets and hints look for a place.
inline constexpr std::array<int, ColumnNum> OrderList = {4, 3, 5, 2, 6, 1, 7, 0, 8};

inline constexpr int VideoRewardCoinsNum = 35;

// Level numbers, counted from 1.
inline constexpr int BoostShowLevel = 5;
inline constexpr int BoostUnlockLevel = 15;
// In minutes.
inline constexpr int FreeBoostTime = 30;
// How many cells each booster puts its prop on.
inline constexpr int Boost_RocketNum = 2;
inline constexpr int Boost_AirplaneNum = 3;
inline constexpr int Boost_ObstacleBreakNum = 2;
inline constexpr int Boost_ElimCrossNum = 2;

inline constexpr int TenPassLevelUpExp = 6000;
inline constexpr float TenPassScoreRate = 1.5f;

// In seconds.
inline constexpr int ShopFreeGiftSeconds = 86400;
inline constexpr int ShopADGiftSeconds = 21600;
inline constexpr int NumberCarnivalTotalTime = 259200;
inline constexpr int EndlessTreasureTotalTime = 604800;
inline constexpr int MidNightPartyTotalTime = 604800;

// Test mode opens the cheats. It is on until start-up has looked at the version.
bool IsTestMode();
void SetIsTestMode(bool isTestMode);
// The booster that every level starts with in test mode, unless it is None.
BoostPropType DefaultBoostPropType();
void SetDefaultBoostPropType(BoostPropType type);

// Each is true until its retention event has been sent.
bool IsFristActiveOneDay();
void SetIsFristActiveOneDay(bool isFirst);
bool IsFirstActiveThreeDay();
void SetIsFirstActiveThreeDay(bool isFirst);
bool IsFirstActiveSevenDay();
void SetIsFirstActiveSevenDay(bool isFirst);
} // namespace GameDefine
