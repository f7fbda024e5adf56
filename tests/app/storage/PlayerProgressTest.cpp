/*
 * Moves a player through stages and levels by wins, replays, damaged saves, the endless rush mode
 * and the tutorials, and checks what opens on the way. StandAt puts the PlayerDataModule singleton
 * at a position, a call such as GameComplete changes it, and CurrentStanding reads four numbers
 * back for comparison. The module keeps its progress in PlayerPrefsUtil, so several tests write
 * raw keys to plant values that play would not produce. A test that needs a fresh start for each
 * row has to clear that store itself.
 */
#include "app/core/Utils.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "puzzle/model/PairRules.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace
{
// Current stage and level, then unlocked stage and level.
using Standing = std::array<int, 4>;

// The stage table has four stages.
struct PlayerProgressTest : SceneTest
{
    PlayerProgressTest()
    {
        // Valid stage indices are therefore 0 to 3, and an unlocked stage of 4 in the tests below
        // means that the whole table is finished.
        Files::Write(m_Content.Path() + "/data/Prefab/stage.json", R"([{"id":0},{"id":1},{"id":2},{"id":3}])");
        Resources::AddFolder(m_Content.Path());
    }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    // The mode comes first because the later calls do not name one. JumpLevel takes the unlocked
    // pair, and the current pair is set after it, so the two can differ: {0, 30, 2, 7} is a replay
    // of stage 0 by a player who has reached stage 2.
    static void StandAt(GameMode mode, const Standing& standing)
    {
        Player().SetCurrentGameMode(mode);
        Player().JumpLevel(standing[2], standing[3]);
        Player().SetCurrentStageIndex(standing[0]);
        Player().SetLevelIndex(standing[0], standing[1]);
    }

    static Standing CurrentStanding()
    {
        return {Player().CurrentStageIndex(), Player().CurrentLevelIndex(), Player().UnlockedStageIndex(),
                Player().UnlockedLevelIndex()};
    }

    TempFolder m_Content;
};
} // namespace

// A stage ends with level 49, so a win there leads to level 0 of the next stage. The unlocked pair
// moves only if the level won is the unlocked one: {0, 30, 2, 7} becomes {0, 31, 2, 7}, but {2,
// 48, 2, 48} moves both pairs to level 49.
TEST_F(PlayerProgressTest, AWinMovesOnAndOnlyTheFrontierUnlocks)
{
    const struct
    {
        const char* what;
        GameMode mode;
        // After the last stage the current stage stays at 3 and its level returns to 0, while the
        // unlocked stage goes to 4. Winning it again from {3, 49, 4, 0} must not push the unlocked
        // stage to 5.
        Standing before, after;
    } cases[] = {
        {"a level", GameMode::Normal, {2, 48, 2, 48}, {2, 49, 2, 49}},
        {"a stage", GameMode::Normal, {2, 49, 2, 49}, {3, 0, 3, 0}},
        {"a replayed level", GameMode::Normal, {0, 30, 2, 7}, {0, 31, 2, 7}},
        {"a replayed stage", GameMode::Normal, {0, 49, 2, 7}, {1, 0, 2, 7}},
        {"the last stage", GameMode::Normal, {3, 49, 3, 49}, {3, 0, 4, 0}},
        {"the last stage again", GameMode::Normal, {3, 49, 4, 0}, {3, 0, 4, 0}},
        {"Hero behind Normal", GameMode::Hero, {0, 49, 0, 49}, {1, 0, 1, 0}},
        {"Hero catching up", GameMode::Hero, {1, 49, 1, 49}, {1, 0, 2, 0}},
    };
    for (const auto& [what, mode, before, after] : cases)
    {
        // Without this, progress saved by one row would carry over into the next.
        PlayerPrefsUtil::Clear();
        // The Hero rows depend on how far Normal has come, here stage 2. Hero may go from stage 0
        // to 1, but after stage 1 it unlocks stage 2 and still stays at {1, 0}. For the Normal
        // rows the next call replaces this position.
        StandAt(GameMode::Normal, {2, 0, 2, 0});
        StandAt(mode, before);
        Player().GameComplete(10);
        EXPECT_EQ(CurrentStanding(), after) << what;
    }
}

TEST_F(PlayerProgressTest, AFinishedStageShowsItsScoreUntilTheNextPassHasOne)
{
    StandAt(GameMode::Normal, {0, 48, 0, 48});
    Player().GameComplete(100);
    // The first win was on level 48 and this one is on level 49, which ends the stage, so both
    // scores count towards its total of 120.
    Player().GameComplete(20);
    EXPECT_EQ(Player().GetCurrentScore(0), 120);
    // The first score of a new pass replaces the finished total instead of adding to it, so the
    // result is 5 and not 125. The best score keeps the 120.
    Player().AddStageScore(0, 5);
    EXPECT_EQ(Player().GetCurrentScore(0), 5);
    EXPECT_EQ(Player().BestScore(0), 120);
}

TEST_F(PlayerProgressTest, StartRepairsAStageBeyondTheTableAndAnUnreadableMode)
{
    // Both values are planted before this test first asks for Player(), so the module meets them
    // when it starts.
    PlayerPrefsUtil::SetString("CurrentGameMode", "Zero");
    PlayerPrefsUtil::SetInt("CurrentStageIndex", 12);
    EXPECT_EQ(Player().CurrentGameMode(), GameMode::Normal);
    // Stage 12 is brought back to 3, the last in the table, and the unlocked stage to 4, one past
    // it.
    EXPECT_EQ(CurrentStanding(), (Standing{3, 0, 4, 0}));
}

TEST_F(PlayerProgressTest, ADamagedStageOrLevelReadsAsTheNearestThatExists)
{
    constexpr int Most = std::numeric_limits<int>::max();
    PlayerPrefsUtil::SetInt("CurrentStageIndex", -5);
    PlayerPrefsUtil::SetInt("ArcadeLevelIndex_0", std::numeric_limits<int>::min());
    // Values below zero read as 0, even the smallest int.
    EXPECT_EQ(CurrentStanding(), (Standing{0, 0, 0, 0}));

    PlayerPrefsUtil::SetInt("ArcadeLevelIndex_0", Most);
    EXPECT_EQ(Player().CurrentLevelIndex(), 49);
    // The win counts from level 49, the level as it is read, and not from the huge stored number,
    // so it ends the stage and nothing overflows.
    Player().GameComplete(1);
    EXPECT_EQ(CurrentStanding(), (Standing{1, 0, 1, 0}));

    // A rush's level has a number one more.
    TournamentController::Instance().SetIsInTenRushMode(true);
    PlayerPrefsUtil::SetInt("ArcadeLevelIndex_-1TenRush", Most);
    // A rush has no last level, so the limit only leaves room for that extra one: Most - 1 plus 1
    // still fits in an int.
    EXPECT_EQ(Player().CurrentLevelIndex(), Most - 1);
}

TEST_F(PlayerProgressTest, TenRushIsOneEndlessStageApartFromTheOthers)
{
    TournamentController::Instance().SetIsInTenRushMode(true);
    // In the other modes 50 wins fill a stage. Here the level simply runs on to 51 and the stage
    // stays at -1.
    for (int i = 0; i < 51; ++i)
        Player().GameComplete(1);
    Player().AddStarNum(3);
    EXPECT_EQ(CurrentStanding(), (Standing{-1, 51, -1, 51}));
    EXPECT_EQ(Player().CurrentProgress(), 51);

    TournamentController::Instance().SetIsInTenRushMode(false);
    // The rush mode is already off at this point, so the reset must find the rush's data without
    // relying on the current mode.
    Player().ResetTenRushData();
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(PlayerPrefsUtil::GetInt("ArcadeLevelIndex_-1TenRush", -1), 0);
    EXPECT_EQ(CurrentStanding(), (Standing{0, 0, 0, 0}));
    EXPECT_EQ(Player().GetStarNum(), 0);
}

TEST_F(PlayerProgressTest, DeletingABoardTouchesOneStageOfOneMode)
{
    const char* const deleted[] = {"GameHistory_Collect_1_2Hero", "GameHistory_Survival_1_2Hero",
                                   "ArcadeButterflyData_1_2Hero", "ArcadePlanetCribCount_1_LetterBox_49_2Hero"};
    // Each of these differs from the deleted keys in one respect that must protect it: no Hero
    // suffix, stage 0 instead of the current stage 1, or a kind of record that is not board data.
    const char* const kept[] = {"GameHistory_Collect_1_2", "ArcadeIceData_0_2Hero", "LevelTimes_1_2Hero"};
    StandAt(GameMode::Normal, {1, 0, 1, 0});
    for (const char* key : deleted)
        PlayerPrefsUtil::SetString(key, "saved");
    for (const char* key : kept)
        PlayerPrefsUtil::SetString(key, "saved");
    Player().AddReviveCount();

    // Given the 2, the call leaves the revive count alone; the call without it sets the count back
    // to 0.
    Player().DeleteCollectData("Hero", 2);
    EXPECT_EQ(Player().GetReviveCount(), 1);
    Player().DeleteCollectData("Hero");
    EXPECT_EQ(Player().GetReviveCount(), 0);
    for (const char* key : deleted)
        EXPECT_FALSE(PlayerPrefsUtil::Exists(key)) << key;
    for (const char* key : kept)
        EXPECT_TRUE(PlayerPrefsUtil::Exists(key)) << key;

    EXPECT_FALSE(Player().IsNewLevel());
    Player().GameRestart();
    EXPECT_TRUE(Player().IsNewLevel());
}

// The count runs one behind the wins: after a single win it is 0, and -1 stands for no streak.
// Clearing must therefore remember the old count for the restore to bring back 0.
TEST_F(PlayerProgressTest, AReviveRestoresTheStreak)
{
    Player().GameComplete(1);
    Player().ClearWinningStreakCount();
    EXPECT_EQ(Player().GetWinningStreakCount(), -1);
    Player().RestoreWinningStreakCount();
    EXPECT_EQ(Player().GetWinningStreakCount(), 0);
}

TEST_F(PlayerProgressTest, FeaturesOpenByNormalProgressInAnyMode)
{
    const std::pair<bool (PlayerDataModule::*)() const, int> gates[] = {
        {&PlayerDataModule::IsBoostCanShow, 4},
        {&PlayerDataModule::IsBoostUnlocked, 14},
        {&PlayerDataModule::isHeroModeUnlock, 50},
        {&PlayerDataModule::IsTenRushUnlock, 60},
    };
    for (const auto& [gate, opensAt] : gates)
    {
        for (const int progress : {opensAt - 1, opensAt})
        {
            // Progress counts 50 levels to a stage, so 60 becomes stage 1, level 10, and 59
            // becomes stage 1, level 9. Each gate is tried one short of its number, where it must
            // be shut, and exactly on it.
            StandAt(GameMode::Normal, {0, 0, progress / 50, progress % 50});
            // A gate that looked at the current mode would see Hero's progress instead of the
            // Normal progress set above.
            Player().SetCurrentGameMode(GameMode::Hero);
            EXPECT_EQ((Player().*gate)(), progress == opensAt) << progress;
        }
    }
}

TEST_F(PlayerProgressTest, TutorialLevelsTeachTheirRulesInTurn)
{
    const struct
    {
        // The level and the number of pairs already linked choose the rule together: level 2
        // teaches DiagonalNear at one pair and FreedomLink at two.
        int level, pairs;
        bool isInOldGuide, isInNewGuide;
        GuideType guide;
        LinkType link;
    } cases[] = {
        {1, 0, true, true, GuideType::TenNear, LinkType::NearVertical},
        {2, 1, false, true, GuideType::DiagonalNear, LinkType::NearFreedom},
        {2, 2, false, true, GuideType::FreedomLink, LinkType::LinkFreedom},
        {3, 1, false, true, GuideType::LineEndStart, LinkType::BridgeStepLine},
        {3, 2, false, false, GuideType::CollectAll, LinkType::Freedom},
        {3, 3, false, false, GuideType::None, LinkType::Freedom},
        {5, 0, true, true, GuideType::None, LinkType::Freedom},
    };
    for (const auto& [level, pairs, isInOldGuide, isInNewGuide, guide, link] : cases)
    {
        SCOPED_TRACE(Format("level {0}, {1} pairs", level, pairs));
        Player().JumpLevel(0, level);
        PlayerPrefsUtil::SetInt("GuideLevelPairNum", pairs);
        // The two guides cover different steps. Level 2 with one pair belongs to the new guide
        // only, while level 1 belongs to both.
        for (const bool isOld : {true, false})
        {
            Player().SetIsUseOldGuide(isOld);
            EXPECT_EQ(Player().IsGuideLevel(0, level), isOld ? isInOldGuide : isInNewGuide);
        }
        // The call writes its answer into these variables. None is a value that no row expects, so
        // an answer that was never written would show.
        LinkType linkTaught = LinkType::None;
        MergeType mergeTaught = MergeType::Freedom;
        EXPECT_EQ(Player().GetPlayMethodGuideType(linkTaught, mergeTaught), guide);
        EXPECT_EQ(linkTaught, link);
        EXPECT_FALSE(Player().IsGuideLevel(0, 0)) << "a level already passed";
    }
}

TEST_F(PlayerProgressTest, ARatingIsAskedForAgainOnlyAfterTimeAndProgress)
{
    const struct
    {
        int timesClosed, levels, seconds;
        bool asks;
    } cases[] = {
        {1, 15, 259201, true}, {1, 15, 259200, false}, {1, 14, 259201, false},
        {2, 20, 604801, true}, {2, 19, 604801, false}, {3, 99, 999999, false},
    };
    for (const auto& [timesClosed, levels, seconds, asks] : cases)
    {
        // The player has made no progress here, so a last request noted at level -15 looks like 15
        // levels played since. After one closing, 15 levels and more than 259200 seconds, or three
        // days, are needed; after two, 20 levels suffice at 604801 seconds, just over seven days;
        // after three, even 99 levels do not bring the request back.
        Player().SetAppRateData(-levels, Utils::Timestamp() - seconds, timesClosed);
        EXPECT_EQ(Player().ShowNativeAppRate(), asks) << timesClosed << ' ' << levels << ' ' << seconds;
    }
}
