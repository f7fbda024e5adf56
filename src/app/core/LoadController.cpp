/*
 * Takes the game from boot to its first scene. OnCreate starts the time service, OnFirstFrame the
 * audio and then the UI, and the routine loads the scene in the background while analytics events
 * mark the steps.
 */
#include "app/core/LoadController.h"

#include "app/audio/AudioManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/time/TimeCenter.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(LoadController);

using Zorvane::AnalyticsManager;

void LoadController::OnCreate()
{
    TimeCenter::Instance().Init();
}

void LoadController::OnFirstFrame()
{
    AnalyticsManager::SendEvent("init_audio");
    AudioManager::Instance().Init();
    AnalyticsManager::SendEvent("init_uimanager");
    UIManager::Instance().Init();
    StartRoutine(LoadFirstScene());
}

Routine LoadController::LoadFirstScene()
{
    co_await EndOfFrame();
    // Until the first guide is finished, the player goes to the guide's scene instead of home.
    const GameScene target =
        PlayerPrefsUtil::GetBool(GameDefine::FirstGuideOver) ? GameScene::Home : GameScene::FirstGame;
    const std::shared_ptr<SceneLoad> load = SceneController::Instance().LoadScene(target);
    if (!load)
        co_return;
    // Holds the loaded scene back until the music has been started.
    load->AllowActivation(false);

    co_await EndOfFrame();
    AnalyticsManager::SendEvent("init_bgm");
    // The track alternates by level index: 3 plays bg_music_2, 4 plays bg_music_1.
    const bool isOddLevel = PlayerDataModule::Instance().CurrentLevelIndex() % 2 != 0;
    AudioManager::Instance().PlayBackgroundMusic(isOddLevel ? "bg_music_2" : "bg_music_1");
    load->AllowActivation(true);
    AnalyticsManager::SendEvent("load_scene_end", {{"param", EnumName(target)}});
}
