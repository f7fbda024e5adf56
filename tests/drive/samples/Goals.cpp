/*
 * Supplies the gameplay instructions with a short list of goals and with every goal there is.
 */
#include "app/definitions/UIPath.h"
#include "drive/DialogSamples.h"
#include "puzzle/levels/LevelKinds.h"

namespace
{
AnyList TwoGoals()
{
    // Three entries but two kinds, as Grass comes twice.
    return {std::vector{GoalType::Grass, GoalType::Grass, GoalType::Butterfly}};
}

AnyList AllGoals()
{
    const auto all = EnumValues<GoalType>();
    return {std::vector<GoalType>(all.begin(), all.end())};
}

const DialogSamples Samples = {
    {UIPath::GameplayInstructionsDialog, TwoGoals},
    {UIPath::GameplayInstructionsDialog, AllGoals, "all"},
};
} // namespace
