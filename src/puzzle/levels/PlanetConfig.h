#pragma once

#include "engine/core/Json.h"
#include "puzzle/levels/LevelKinds.h"
#include "puzzle/model/CellPos.h"

// A slime, flower pot or letter box, as its level record places it.
struct PlanetConfig
{
    using Planet = PlanetKind;

    // The most bodies of one kind in a level: the saved counts of so many are deleted when it ends.
    static constexpr int MaxBodiesOfKind = 50;

    PlanetConfig() = default;
    // Draws a target from `maxNum`, the count of numbers around the place.
    PlanetConfig(Planet type, CellPos pos, int size, int maxNum);

    Planet type = Planet::planet1;
    // The top left of the size x size cells that it covers.
    CellPos pos;
    int size = 0;
    // How many numbers to take around it. With none it is never collected.
    int targetNum = 0;

    JSON_MEMBERS(type, pos, size, targetNum)
};
