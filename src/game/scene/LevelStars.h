#pragma once

#include "app/definitions/GameEnums.h"

struct ArcadeLevel;

// The stars that a won level is worth.
namespace LevelStars
{
// Its goals, each weighted by how hard it is to collect.
int GetCollectStarNum(const ArcadeLevel& level);
// Those and one for every five numbers left, multiplied for the later levels of a stage.
int ForWin(const ArcadeLevel& level, int remainNum, GameMode mode, int stageIndex);
} // namespace LevelStars
