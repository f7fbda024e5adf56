#pragma once

#include "puzzle/levels/LevelTables.h"

// The stages of a ".stages" file, one to a paragraph. There is at least one.
std::vector<ArcadeStage> ReadStages(const std::string& path);
