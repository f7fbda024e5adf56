/*
 * Puts the player's stored state where a chosen stage can be generated afresh, then asks the
 * player's data for the level.
 */
#include "support/GeneratedLevels.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Strings.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "puzzle/saving/SavedLevel.h"

void EnterStage(GameMode mode, int stage)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    TournamentController::Instance().SetIsInTenRushMode(mode == GameMode::TenRush);
    // The rush leaves the stored mode, stage and unlocked levels as they were.
    if (mode != GameMode::TenRush)
    {
        player.SetCurrentGameMode(mode);
        player.SetCurrentStageIndex(stage);
        // The tutorial's levels are met only at the frontier.
        player.SetUnlockedStageIndex(player.StageCount() - 1);
        // Indexes count from 0, so this is the last level of the last stage.
        player.SetUnlockedLevelIndex(GameDefine::ArcadeStageLevel - 1);
    }

    SavedLevel::DropProgress();
    // The player supplies the key, so this comes after the mode and stage are set.
    PlayerPrefsUtil::DeleteKey(player.StageKey(GameDefine::ArcadeCollectLevel));
}

ArcadeLevel GenerateLevel(GameMode mode, int stage, int levelIndex)
{
    EnterStage(mode, stage);
    return PlayerDataModule::Instance().GetArcadeLevel(levelIndex);
}

std::string NameOfGoals(const GoalList& goals)
{
    return Strings::Join(goals, " ");
}
