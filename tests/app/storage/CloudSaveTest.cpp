/*
 * Plays the game against a saved-game service kept in the data folder, and checks what passes
 * between the local store, the player's data and the cloud copy. Progress is saved locally and to
 * the shelf; after a restart it comes back from whichever of the two still has it. The tests break
 * one side at a time, or write to the shelf as a second device would. Waits matter throughout,
 * because sign-in and saving need game time to finish.
 */
#include "app/core/GameManager.h"
#include "app/definitions/GameServiceIds.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/SavedGameData.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/storage/Store.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "home/rules/IAPManager.h"
#include "sdk/ads/AdManager.h"
#include "services/game/SavedGameShelf.h"
#include "support/GameTest.h"

namespace
{
class CloudSaveTest : public GameTest
{
protected:
    void SetUp() override
    {
        Play("include setup/consented.play\nset FirstGuideOver text 1\nwait 0.2");
        m_Folder = Paths::DataFolder();
    }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static void Apply(std::string_view record) { Player().WriteGameData(*SavedGameData::Parse(record)); }

    // The cloud as another device sees it.
    SavedGameShelf Shelf() const { return SavedGameShelf(m_Folder + "/game-service/saved-games"); }
    // The result of Read is used unchecked, so a userdata entry must already be there.
    SavedGameShelf::Copy CloudCopy() const { return *Shelf().Read("userdata"); }

    // A new player has 200 coins, so 577 more make the 777 expected later. The wait lets the save
    // reach the shelf before a test restarts the game or reads the copy.
    void SaveSomeProgress()
    {
        Player().SetUnlockedLevelIndex(12);
        Player().SetLevelIndex(0, 12);
        Player().AddStageScore(0, 3400);
        Player().AddProp(PropType::Coin, 577, "Reward", "Test");
        Play("wait 1.2");
    }

    void ExpectThatProgress()
    {
        Play("wait 0.3\nexpect UnlockedLevelIndex 12\nexpect ArcadeLevelIndex_0 12\nexpect BestScore_0 3400\n"
             "expect PropCoinNum 777");
    }

    std::string m_Folder;
};
} // namespace

TEST_F(CloudSaveTest, ProgressSurvivesARestartAndComesBackAfterTheStoreIsLost)
{
    SaveSomeProgress();
    // With the service failing, the progress can only come from the local store.
    Play("restart\noptions --set services.game=fails");
    ExpectThatProgress();

    Play("restart\noptions --set services.game=works");
    // The store is removed after the restart but before any time passes, so the game comes up
    // without it and has only the cloud to restore from.
    Files::Remove(m_Folder + "/prefs.db");
    ExpectThatProgress();

    Play("restart");
    Files::Write(m_Folder + "/prefs.db", std::string(4096, 'x'));
    ExpectThatProgress();
    Play("see Your saved game was damaged");
}

TEST_F(CloudSaveTest, AFreshInstallThatCannotReadTheCloudNeverOverwritesIt)
{
    SaveSomeProgress();
    const std::string saved = CloudCopy().m_Data;
    for (const std::string behaviour : {"fails", "silent"})
    {
        Play("restart\noptions --set services.game=" + behaviour);
        Files::Remove(m_Folder + "/prefs.db");
        Play("wait 0.3");
        // The service recovers only after sign-in has had its chance. The save that follows comes
        // from an empty install that never saw the cloud copy, so it must leave that copy alone.
        Settings::Set("services.game", "works");
        DataSyncManager::Instance().SaveGame();
        Play("wait 0.3");
        EXPECT_FALSE(DataSyncManager::Instance().IsAuthenticated());
        EXPECT_EQ(CloudCopy().m_Data, saved);
    }
}

TEST_F(CloudSaveTest, TheFirstPendingSaveStands)
{
    GameManager::DelaySaveGame(1);
    Play("wait 0.5");
    // The first save is due at 1 second. This request, made at 0.5, neither pushes it back, as
    // revision 1 is there at 1.2, nor adds a save of its own by 2.2.
    GameManager::DelaySaveGame(1);
    Play("wait 0.7");
    EXPECT_EQ(CloudCopy().m_Metadata.m_Revision, 1);
    Play("wait 1");
    EXPECT_EQ(CloudCopy().m_Metadata.m_Revision, 1);
}

TEST_F(CloudSaveTest, OfTwoCopiesTheFurtherThenThePayingThenTheReadableWins)
{
    const struct
    {
        const char *original, *unmerged;
        bool keepsOriginal;
    } cases[] = {
        {R"({"max_stage":1,"max_hero_level":1})", R"({"max_stage":1})", true},
        {R"({"max_level":49,"has_purchase":true})", R"({"max_hero_stage":1})", false},
        {R"({"max_level":7,"has_purchase":true})", R"({"max_level":7})", true},
        {R"({"max_level":7})", R"({"max_level":7})", false},
        {"{", R"({"max_level":0})", false},
        {R"({"max_level":0})", "null", true},
        {"", "", true},
    };
    // Progress comes before payment: one hero stage beats a payer at level 49. At equal progress
    // the payer wins, and a full tie goes to the unmerged copy. A readable record beats an
    // unreadable one even at level 0, and if neither can be read the original stays.
    for (const auto& [original, unmerged, keepsOriginal] : cases)
        EXPECT_EQ(DataSyncManager::OnDataConflicted(original, unmerged) == SavedGameChoice::Original, keepsOriginal)
            << original << " against " << unmerged;
}

TEST_F(CloudSaveTest, AConflictWithAnotherDeviceIsSettledAtSignIn)
{
    SaveSomeProgress();
    Play("restart");
    // The shelf accepts this commit but still returns the copy with level 12. The conflict waits
    // for the game to sign in and choose.
    ASSERT_TRUE(Shelf().Commit({{"userdata", "", 0}, R"({"max_level":30,"coin":5})"}));
    EXPECT_EQ(SavedGameData::Parse(CloudCopy().m_Data)->max_level, 12);

    // The winning record replaces the other and is not merged with it, so the coins go from 777
    // down to 5.
    Play("wait 0.3\nexpect UnlockedLevelIndex 30\nexpect PropCoinNum 5");
    EXPECT_EQ(SavedGameData::Parse(CloudCopy().m_Data)->max_level, 30);
}

TEST_F(CloudSaveTest, ARecordThatIsNotAheadRestoresOnlyThePayer)
{
    Player().SetUnlockedLevelIndex(12);
    EXPECT_FALSE(Zorvane::AdManager::IsRemovedAds());
    // Level 12 is not ahead of the player's own 12, so the 9000 coins are ignored and only the
    // purchase is taken over.
    Apply(R"({"max_level":12,"coin":9000,"has_purchase":true})");
    EXPECT_TRUE(Zorvane::AdManager::IsRemovedAds());
    EXPECT_EQ(Player().CoinNum(), 200);
    EXPECT_TRUE(IAPManager::Instance().IsPurchaseUser());
}

TEST_F(CloudSaveTest, ARecordIsClampedAndClearsOnlyTheBoardsOfStagesItMoves)
{
    Play("set ArcadeLevelIndex_0 int 4\nset ArcadeIceData_0_2 text kept\nset ArcadeIceData_1_2 text stale\n"
         "set ArcadeIceData_1_2Hero text kept");
    // For stage 0 the record's level 0 does not lower the 4 already reached, so its board stays.
    // Stage 1 moves to 99, cut to 49, and loses its board, but not the Hero board of the same
    // numbers. Negative amounts become 0.
    Apply(R"({"max_stage":9999,"cur_stage":9999,"max_level":70,"cur_hero_stage":-3,"cur_levels":[0,99],)"
          R"("coin":-2147483648,"hammer":-4,"star":-1})");

    Play("expect ArcadeLevelIndex_0 4\nexpect ArcadeLevelIndex_1 49\nexpect UnlockedLevelIndex 49\n"
         "expect CurrentStageIndexHero 0\nexpect ArcadeIceData_0_2 kept\nexpect ArcadeIceData_1_2Hero kept\n"
         "expect PropCoinNum 0\nexpect PropHammerNum 0");
    EXPECT_FALSE(Store::HasKey("ArcadeIceData_1_2"));
    // The unlocked index may equal the stage count, while the current one has to stay a valid
    // index, one lower.
    EXPECT_EQ(Player().UnlockedStageIndex(), Player().StageCount());
    EXPECT_EQ(Player().CurrentStageIndex(), Player().StageCount() - 1);
}

TEST_F(CloudSaveTest, ALeaderboardKeepsTheBestScoreAndThePickerDeletesTheCopy)
{
    DataSyncManager& sync = DataSyncManager::Instance();
    // The lowest score comes last, so a board that kept the latest one would show 45.
    for (const int score : {310, 862, 45})
        sync.PostScoreForLeaderboard(score, GameServiceIds::HeroLeaderboard());
    sync.ShowLeaderboard(GameServiceIds::HeroLeaderboard());
    Play("wait 0.5\nsee Stargazer\nsee 862\ntap LeaderboardView/m_CloseBtn\nwait 0.5\nabsent LeaderboardView");

    SaveSomeProgress();
    sync.ShowSelectUI();
    Play("wait 0.5\nsee Saved game at 2025-03-10\ntap userdata/Delete\nsee No saved games");
    EXPECT_EQ(CloudCopy().m_Data, "");
}

TEST_F(CloudSaveTest, AWinIsPostedUnlessItIsOneOfTenRush)
{
    // The rush win has to go first: once the ordinary win has written the file, its absence could
    // no longer be checked.
    for (const bool isRush : {true, false})
    {
        TournamentController::Instance().SetIsInTenRushMode(isRush);
        Player().GameComplete(100);
        Play("wait 0.1");
        EXPECT_NE(Files::Exists(m_Folder + "/game-service/leaderboards.json"), isRush);
    }
}
