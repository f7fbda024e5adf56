/*
 * Builds a body's record and draws its target around the given count, except that a flower pot has
 * a fixed one.
 */
#include "puzzle/levels/PlanetConfig.h"

#include "engine/core/Random.h"

namespace
{
constexpr int FlowerPotTarget = 3;

int DrawTarget(PlanetKind kind, int maxNum)
{
    if (kind == PlanetKind::SlimeWeak)
        return FlowerPotTarget;

    // For a maxNum of 1 the lower bound is 0, which the next line raises to 1 for a slime.
    const int target = Random::Range(maxNum - 1, maxNum + 1);
    // A slime without a target could never be collected.
    return kind == PlanetKind::LetterBox ? target : std::max(target, 1);
}
} // namespace

PlanetConfig::PlanetConfig(Planet type, CellPos pos, int size, int maxNum)
    : type(type), pos(pos), size(size), targetNum(DrawTarget(type, maxNum))
{
}
