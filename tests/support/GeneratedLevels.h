#pragma once

#include "puzzle/levels/ArcadeLevel.h"

// Puts the player in that mode and stage, past the tutorial and with no level stored. The rush has no stages.
void EnterStage(GameMode mode, int stage);
// Enters the stage, and generates the level anew.
ArcadeLevel GenerateLevel(GameMode mode, int stage, int levelIndex);

// "Grass Elf", as the stage plans write it.
std::string NameOfGoals(const GoalList& goals);
