#pragma once

#include "engine/core/Enum.h"

// Names and numbers of these members are written into saved games and reports, so neither may change.

// What the player owns a count of.
NAMED_ENUM(PropType, Coin, Hammer, Bomb, Undo, Boost, Rocket);
// What the player can have free for a time.
NAMED_ENUM(LimitPropType, BombLimit, HammerLimit, UndoLimit, DoubleLimit, BoostLimit, RocketLimit);
// A row of a reward table: the members of PropType, then the timed grants.
NAMED_ENUM(RewardType, Coin, Hammer, Bomb, Undo, Boost, Rocket, DoubleLimit = 100, HammerLimit, BombLimit, UndoLimit,
           BoostLimit, RocketLimit);
NAMED_ENUM(ShopFreeRewardType, Free, AD);
// The booster that a level starts with.
NAMED_ENUM(BoostPropType, None, FiveBreak, Rocket, Airplane, ObstacleBreak, ElimCross);

NAMED_ENUM(GameMode, Normal, Hero, TenRush);
NAMED_ENUM(GameScene, Home = 1, FirstGame, ArcadeGame, TenRush);
NAMED_ENUM(GameState, Ready, Start, Pause, Complete, Failure);
// How the player came to the level.
NAMED_ENUM(EnterType, Home, Continue, Shuffle);

NAMED_ENUM(LevelType, Guide, Collect, Survival);
// The categories of a level's goals.
NAMED_ENUM(CollectType, FireFly, SpecialCell, Planet, TargetNum, Floor, Ice, Butterfly);
// What a guide in a level teaches.
NAMED_ENUM(GuideType, None, SameNear, TenNear, DiagonalNear, FreedomLink, LineEndStart, CollectAll, Grass, FireFly,
           Planet);

NAMED_ENUM(CanvasLayer, Default, UI, UpUI, Dialog, UpDialog);
