#include "events/streak_pass_rush/rules/TournamentController.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"

void TournamentController::ReportScore(int score)
{
    PlayerPrefsUtil::SetInt(GameDefine::RushStar, score);
}

void TournamentController::GameLose(int)
{
    PlayerPrefsUtil::SetInt(GameDefine::RushStar, 0);
}
