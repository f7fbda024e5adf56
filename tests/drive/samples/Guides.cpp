/*
 * Supplies the guide dialog with no arguments at all, or with a flag and a list of goals, in that
 * order.
 */
#include "app/definitions/UIPath.h"
#include "drive/DialogSamples.h"
#include "puzzle/levels/LevelKinds.h"

namespace
{
AnyList WithGoals()
{
    return {true, std::vector{GoalType::Grass, GoalType::Elf, GoalType::SlimeY, GoalType::Butterfly}};
}

const DialogSamples Samples = {
    {UIPath::GuideDialog, [] { return AnyList(); }},
    {UIPath::GuideDialog, WithGoals, "goals"},
};
} // namespace
