/*
 * Gathers what several screens need from the running season: the way in, the title, the countdown
 * and the analytics label. It holds no state; each call reads the season from TournamentController
 * again.
 */
#include "events/streak_pass_rush/views/rush/TenRushSeason.h"

#include "app/core/SceneController.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/CountdownLabel.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "sdk/core/AnalyticsManager.h"

#include <cmath>

namespace
{
const TenRushData& Season()
{
    return TournamentController::Instance().GetTenRushData();
}

int64_t SecondsLeft()
{
    // Rounds up, so 0.2 seconds left still counts as 1 and zero is reached only at the end itself.
    return static_cast<int64_t>(std::ceil((Season().End() - TournamentController::Now()).TotalSeconds()));
}
} // namespace

void TenRushSeason::Enter()
{
    TournamentController& tournament = TournamentController::Instance();
    const bool isFirstRun = tournament.GetLocalBestScore() == 0;
    // Set before the load, so the mode is already in place when the game scene starts.
    if (isFirstRun)
        tournament.SetIsInTenRushMode(true);
    SceneController::Instance().LoadScene(isFirstRun ? GameScene::ArcadeGame : GameScene::TenRush);
}

void TenRushSeason::ShowTitle(Text& label)
{
    label.SetTerm(LanguageKey::bluebell_season, Season().seasonNum);
}

void TenRushSeason::ShowTimeLeft(CountdownLabel& label)
{
    label.Run(&label, SecondsLeft, [](int64_t) { return TournamentController::Instance().SeasonEndTimeString(); });
}

void TenRushSeason::Report(std::string_view event)
{
    Zorvane::AnalyticsManager::SendEvent(event, std::to_string(Season().seasonNum));
}
