#include "app/core/GameManager.h"

#include "app/audio/AudioManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/time/TimeCenter.h"
#include "drive/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Pointer.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using GameManagerTest = GameTest;

TEST_F(GameManagerTest, AFirstStartLeadsToTheTutorialWithThePrivacyNoticeOverIt)
{
    Play("wait 0");
    EXPECT_EQ(World::Instance().SceneName(), "Boot");
    EXPECT_EQ(SceneController::Instance().LoadScene(GameScene::Home), nullptr);

    Play("wait 1");
    EXPECT_EQ(World::Instance().SceneName(), "FirstGame");
    EXPECT_TRUE(AudioManager::Instance().Music().ClipName().ends_with("bg_music_1"));
    EXPECT_TRUE(TimeCenter::Instance().IsServerDateTimeReady());
    EXPECT_EQ(Zorvane::FirebaseRemoteConfig::RewardedAdCsConfig(), 7);
    ASSERT_FALSE(Screen::Buttons().empty());
    for (const Node* button : Screen::Buttons())
        EXPECT_EQ(button->EffectiveSorting().m_Layer, SortingLayer::Overlay) << button->Path();
}

TEST_F(GameManagerTest, SceneChangesAreRememberedAndNeverOverlap)
{
    Play("include setup/consented.play\nset FirstGuideOver text 1\nset ArcadeLevelIndex_0 int 3\nwait 0.2");
    EXPECT_TRUE(AudioManager::Instance().Music().ClipName().ends_with("bg_music_2"));
    SceneController& scenes = SceneController::Instance();
    EXPECT_EQ(World::Instance().SceneName(), "Home");

    EXPECT_NE(scenes.LoadScene(GameScene::FirstGame), nullptr);
    EXPECT_EQ(scenes.LoadScene(GameScene::Home), nullptr);
    Play("wait 0.1");
    EXPECT_EQ(World::Instance().SceneName(), "FirstGame");
    EXPECT_EQ(scenes.CurrentScene(), GameScene::FirstGame);
    EXPECT_EQ(scenes.LastScene(), GameScene::Home);
    EXPECT_FALSE(scenes.IsLoading());
    EXPECT_EQ(Pointer::DragThreshold(), 19);
}

TEST_F(GameManagerTest, ASceneThatCannotBeLoadedKeepsTheCurrentOneAndLocksNothing)
{
    Play("include setup/consented.play\nset FirstGuideOver text 1\nwait 0.2");
    SceneController& scenes = SceneController::Instance();
    const Ref<Node> home = World::Instance().Scene().Children().front();

    // No scene has this value, and so no layout.
    const std::shared_ptr<SceneLoad> missing = scenes.LoadScene(static_cast<GameScene>(0));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->HasFailed());
    EXPECT_THAT(Log::TakeContentErrors(), ElementsAre("layouts/Scenes/.xml: there is no such layout"));
    EXPECT_FALSE(scenes.IsLoading());
    Play("wait 0.1");
    EXPECT_TRUE(home);
    EXPECT_EQ(World::Instance().SceneName(), "Home");
    EXPECT_EQ(scenes.CurrentScene(), GameScene::Home);

    EXPECT_NE(scenes.LoadScene(GameScene::Home), nullptr);
    Play("wait 0.1");
    EXPECT_FALSE(home);
    EXPECT_EQ(World::Instance().SceneName(), "Home");
    EXPECT_NE(World::Instance().Scene().ChildCount(), 0);
    EXPECT_EQ(scenes.CurrentScene(), GameScene::Home);
    EXPECT_EQ(scenes.LastScene(), GameScene::Home);
    EXPECT_FALSE(scenes.IsLoading());
}

TEST_F(GameManagerTest, AnOddLastDigitOfTheVersionMakesATestBuild)
{
    for (const auto& [version, isTest] : {std::pair{"1.0.3", true}, {"1.3.4", false}, {"", false}})
    {
        Play(std::string("options --set version=") + version + "\nwait 0");
        EXPECT_EQ(GameDefine::IsTestMode(), isTest) << version;
        Play("restart");
    }
}

TEST_F(GameManagerTest, ANewDayIsCountedEvenOnTheSameDateOfAnotherYear)
{
    Play("set OfferIdToday text offer\nwait 0.2\nrestart 3600\nexpect OfferIdToday offer");
    EXPECT_EQ(GameManager::TotalGameDay(), 0);
    EXPECT_TRUE(GameManager::IsFirstDayLogin());
    EXPECT_TRUE(GameManager::InHours(2) && !GameManager::InHours(1) && GameManager::InDay(1));

    Play("restart 31536000\nexpect TotalGameDay 1\nexpect AdProductShowIndex 1\nexpect QuickSaleState 0");
    EXPECT_FALSE(Store::HasKey("OfferIdToday"));
    EXPECT_FALSE(GameManager::IsFirstDayLogin());
    EXPECT_EQ(GameManager::ActiveDay(), 365);
}

TEST_F(GameManagerTest, AdsWaitUntilThePlayerHasComeFarEnough)
{
    const struct
    {
        GameMode mode;
        int stage, level;
        bool isOldGuide, showsAds;
    } cases[] = {{GameMode::Normal, 0, 4, false, false}, {GameMode::Normal, 0, 5, false, true},
                 {GameMode::Normal, 0, 2, true, false},  {GameMode::Normal, 0, 3, true, true},
                 {GameMode::Normal, 1, 0, false, true},  {GameMode::Hero, 0, 0, false, true}};
    Play("wait 0");
    PlayerDataModule& player = PlayerDataModule::Instance();
    for (const auto& [mode, stage, level, isOldGuide, showsAds] : cases)
    {
        player.SetCurrentGameMode(mode);
        player.SetUnlockedStageIndex(stage);
        player.SetUnlockedLevelIndex(level);
        player.SetIsUseOldGuide(isOldGuide);
        EXPECT_EQ(GameManager::CheckCanShowAD(), showsAds) << stage << "-" << level;
    }
}
