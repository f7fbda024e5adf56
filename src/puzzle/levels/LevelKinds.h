#pragma once

#include "engine/core/Enum.h"

// The kinds that level records and level tables are written in. Their files hold these numbers and names.

// What a level can ask for. Elves are fire flies, and slimes are planets.
NAMED_ENUM(GoalType, Grass = 48, Bubble, Pond, Number, Elf, ElfIce, ElfGhost, SlimeY, SlimeG, SlimeB, LeafY, Butterfly,
           FlowerPot, ReverseFloor, FrogPond, DirectionIce);

// What a stage brings in from some level on, whatever the goals.
NAMED_ENUM(ObstacleType, Stone, Ice);

// What a block contains.
NAMED_ENUM(BlockType, Null, Stone, Special, Planet, Ice, Floor, SlimeWeak, Leaf);

NAMED_ENUM(ButterflyType, None, Butterfly);

// When it is collected, planet1 (yellow) just leaves, planet2 (blue) freezes the cells around it and planet3 (green)
// grows grass. SlimeWeak is the flower pot. A letter box stays, and frees butterflies.
NAMED_ENUM(PlanetKind, planet1, planet2, planet3, SlimeWeak, LetterBox);
