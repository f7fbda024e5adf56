#pragma once

#include "engine/core/Enum.h"

// What a cell can carry. Saved games hold these numbers and names.

// Egg, TenPass and CatGift are reward marks on a taken cell. The rest are props on an open cell, which is tapped
// instead of paired.
NAMED_ENUM(FindType, None, Egg, TenPass, CatGift, RocketBomb, Airplane, ObstacleBreak, ElimCross);

// A flip cell draws a new number instead of being taken: a floor twice, the other kind for ever.
NAMED_ENUM(FlipType, None, Floor, Infinite = 100);

// Planet marks a cell under any PlanetBody.
NAMED_ENUM(StoneType, None, Stone, Planet);

// What lies under a number and is collected with it.
NAMED_ENUM(GrassType, None, Grass, Bubble, Pond, FrogPond);

// What covers a number until pairs are taken beside it. A frog only opens for a while, and direction ice only yields
// to the cell it points at.
NAMED_ENUM(IceType, None, Ice, Leaf, Lotus, Frog, LeafY, DirectionIce);

// On landing, an Ice fire fly freezes the cells around it and a SuperIce one spins webs.
NAMED_ENUM(FireFlyType, None, Common, Ice, SuperIce);
