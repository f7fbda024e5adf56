#pragma once

#include "puzzle/levels/LevelKinds.h"
#include "puzzle/model/CellKinds.h"

#include <variant>
#include <vector>

class ArcadeCollectHistory;
struct ArcadeLevel;

// One thing that a level asks for. The type is its category, and an int is a target number.
using Goal = std::variant<GrassType, FireFlyType, PlanetKind, IceType, FlipType, ButterflyType, int>;

namespace Goals
{
// In the order of the goal bar.
std::vector<Goal> Of(const ArcadeCollectHistory& history);
// How many the level asks for in all.
int Total(const Goal& goal, const ArcadeLevel& level);
int Remaining(const Goal& goal, const ArcadeCollectHistory& history);
GoalType TypeOf(const Goal& goal);
} // namespace Goals
