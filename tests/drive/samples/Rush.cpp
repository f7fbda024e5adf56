#include "app/definitions/UIPath.h"
#include "drive/DialogSamples.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

namespace
{
// A season's rivals, whether or not one is running, so that the board has rows and the player a rank.
AnyList WithRivals()
{
    TournamentController& tournament = TournamentController::Instance();
    if (!tournament.IsInitialized())
        tournament.LoadPlayerList();
    return {};
}

const DialogSamples Samples = {
    {UIPath::TenRushLeaderBoardDialog, WithRivals},
    {UIPath::TenRushEndDialog, WithRivals},
};
} // namespace
