/*
 * Wins levels through scripts and checks what the complete screen pays, shows and leads to. Most
 * tests take the same path: set up the stored state, play the winning pair, wait for a certain
 * moment of the screen, then compare the stored amounts with the labels. Several stop in the
 * middle of an animation or restart there, since a reward has to survive a player who quits.
 * Coins, digits and stars live in the shared player data, so the starting amounts are set or noted
 * before they are compared.
 */
#include "app/core/SceneController.h"
#include "app/storage/PlayerDataModule.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "game/results/RatePrompt.h"
#include "game/results/RewardRing.h"
#include "support/GameTest.h"
#include "support/Services.h"

#include <map>
#include <set>

namespace
{
class ArcadeCompleteUITest : public GameTest
{
protected:
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static std::string Label(std::string_view path)
    {
        return Screen::NodesNamed(path).at(0)->GetComponent<Text>()->GetText();
    }

    void Win() { Play("include results/setup/win.play"); }

    // Up to the winning pair's first cell, in a level that has gathered that many lucky digits.
    void StartCarnivalLevel(int banked, int pending)
    {
        // The coins start at zero, so later checks can name the whole payment. The first cell of
        // the pair of fives is tapped here, and \"cell 0 1\" in the test wins the level.
        Play("include setup/past_level_15.play\nset AppRateStar text 1\nset PropCoinNum int 0\n"
             "deal 5g 5g 2 3 4\nplay 0\ncell 0 0");
        // Both amounts are written once the level is running, so the win counts with exactly these
        // numbers.
        Player().SetNumberCarnivalAmount(banked);
        Player().SetNumberCarnivalArcadeAmount(pending);
    }

    void StartTenRush()
    {
        Play("options --now 2025-03-14T12:00:00\ninclude setup/veteran.play\nset AppRateStar text 1\n"
             "set UserName text Mia\nwait 1");
        // The mode is switched on before the scene loads, so that the level starts as part of the
        // rush.
        TournamentController::Instance().SetIsInTenRushMode(true);
        Play("deal 5g 5g 2 3 4");
        SceneController::Instance().LoadScene(GameScene::ArcadeGame);
        Play("play 0\ncell 0 0");
    }
};

// The amount of each kind of prop, with the kind's enum value as its index. It relies on the
// values running from 0 to Rocket without gaps.
std::vector<int> Stocks()
{
    std::vector<int> stocks;
    for (int kind = 0; kind <= static_cast<int>(PropType::Rocket); ++kind)
        stocks.push_back(PlayerDataModule::Instance().GetPropNum(static_cast<PropType>(kind)));
    return stocks;
}

// Names what changed, such as \"Undo 1\" when that stock went from 2 to 3. Nothing separates the
// entries, so two prizes at once run together into a text that matches no single prize, and no
// change gives an empty text.
std::string GainsSince(const std::vector<int>& before)
{
    std::string gains;
    const std::vector<int> now = Stocks();
    for (size_t kind = 0; kind < now.size(); ++kind)
        if (now[kind] != before[kind])
            gains += Format("{0} {1}", static_cast<PropType>(kind), now[kind] - before[kind]);
    return gains;
}
} // namespace

TEST(RewardRing, ThePrizesHaveTheirOdds)
{
    std::map<std::string, int> odds;
    // Takes every draw from 0 to 99 once, so the counts are exact percentages and need no random
    // numbers.
    for (int draw = 0; draw < 100; ++draw)
        ++odds[Format("{0} {1}", RewardRing::PrizeFor(draw).m_RewardType, RewardRing::PrizeFor(draw).m_Count)];
    EXPECT_EQ(
        odds,
        (std::map<std::string, int>{
            {"Coin 60", 20}, {"Coin 100", 20}, {"Hammer 1", 20}, {"Undo 1", 20}, {"Rocket 1", 10}, {"Bomb 1", 10}}));
}

TEST_F(ArcadeCompleteUITest, EveryFifthLevelPaysOnePrizeAndEachKindComesUp)
{
    const std::set<std::string> prizes = {"Coin 60", "Coin 100", "Hammer 1", "Undo 1", "Rocket 1", "Bomb 1"};
    std::set<std::string> unseen = prizes;
    // Stops as soon as all six prizes have come up. A prize with a chance of one in ten is missed
    // by a hundred independent draws about three times in 100,000.
    for (int seed = 1; seed <= 100 && !unseen.empty(); ++seed)
    {
        // Level indices start at 0, so index 4 is the fifth level, the one that fills the ring.
        Play(Format("options --seed {0}\ninclude setup/early.play\nset ArcadeLevelIndex_0 int 4", seed));
        Win();
        // Noted after the win but before the ring pays, so the difference holds the prize alone.
        const std::vector<int> before = Stocks();
        Play("until m_NextLevelBtn\nsee 0/5");
        const std::string gains = GainsSince(before);
        ASSERT_TRUE(prizes.contains(gains)) << gains;
        unseen.erase(gains);
        Play("restart");
    }
    EXPECT_TRUE(unseen.empty());
}

TEST_F(ArcadeCompleteUITest, TheRingsPrizeIsKeptByAPlayerWhoQuitsBeforeTheEggOpens)
{
    Play("include setup/early.play\nset ArcadeLevelIndex_0 int 4");
    Win();
    const std::vector<int> before = Stocks();
    // Restarts as soon as the screen has content, while the ring is still at work. The prize must
    // be in the store by the time the game has started again.
    ASSERT_TRUE(m_Driver.WaitUntil([] { return !Screen::NodesNamed("m_CompleteUI/m_Content").empty(); }, 10));
    Play("restart\nwait 1");
    EXPECT_NE(GainsSince(before), "");
}

TEST_F(ArcadeCompleteUITest, TheLastStageIsJudgedAndReportedAsItself)
{
    Play("include setup/past_tutorial.play\ninclude setup/ad_free_subscriber.play\nwait 0.5");
    const int last = Player().StageCount() - 1;
    // The last stage gets a best score of 90000, far above what this win brings. A new record
    // would therefore show if the win were compared with another stage's score.
    Play(Format("set UnlockedStageIndex int {0}\nset CurrentStageIndex int {0}\nset ArcadeLevelIndex_{0} int 49\n"
                "set BestScore_{0} int 90000",
                last));
    Win();
    Play("until m_NextLevelBtn\ntap m_NextLevelBtn\nuntil m_HomeBtn\nwait 0.5\nabsent m_NewRecord");
    // With no stage after this one, the report must still carry the index of the stage that was
    // won.
    EXPECT_EQ(ServiceLog().Params("Stage_Complete")["stage"], Json(last));

    Play("tap m_HomeBtn\nwait 1");
    EXPECT_EQ(SceneController::Instance().CurrentScene(), GameScene::Home);
}

TEST_F(ArcadeCompleteUITest, ACarnivalTierIsPaidInTheFrameThatStoresTheTotal)
{
    StartCarnivalLevel(0, 5);
    Play("cell 0 1");
    // Stops in the first frame in which either amount has changed. If the coins and the total were
    // stored in different frames, one of the two checks below would still find a zero.
    ASSERT_TRUE(m_Driver.WaitUntil([] { return Player().CoinNum() > 0 || Player().NumberCarnivalAmount() > 0; }, 30));
    EXPECT_EQ(Player().CoinNum(), 30);
    EXPECT_EQ(Player().NumberCarnivalAmount(), 5);

    // Five digits fill the first tier, so the bar goes on at 0 of 10. The coins are still 30, so
    // the end of the animation has not paid the tier again.
    Play("until m_NextLevelBtn\nsee 0/10\nexpect PropCoinNum 30");
}

TEST_F(ArcadeCompleteUITest, TheCarnivalsDigitsAndTiersAreKeptByAPlayerWhoQuitsBeforeTheyLand)
{
    // Twenty digits go beyond the first tier of five, whose 30 coins are checked at the end along
    // with the full total.
    StartCarnivalLevel(0, 20);
    Play("cell 0 1");
    ASSERT_TRUE(m_Driver.WaitUntil([] { return !Screen::NodesNamed("m_CompleteUI/m_Content").empty(); }, 10));
    // The next level's restart would throw away digits that were still waiting to be banked.
    Play("restart\nplay 0\ntap m_PauseBtn\nuntil m_RestartBtn\ntap m_RestartBtn\nwait 1");
    EXPECT_EQ(Player().NumberCarnivalAmount(), 20);
    EXPECT_EQ(Player().NumberCarnivalArcadeAmount(), 0);
    EXPECT_EQ(Player().CoinNum(), 30);
}

TEST_F(ArcadeCompleteUITest, TheCarnivalsCounterHandsItsDigitsOverClearOfTheEntries)
{
    StartCarnivalLevel(0, 5);
    Play("cell 0 1");
    ASSERT_TRUE(m_Driver.WaitUntil([] { return !Screen::NodesNamed("m_CompleteUI/m_Content").empty(); }, 10));
    // As if every event on that side had its entry.
    const Node& screen = *Screen::NodesNamed("m_CompleteUI").at(0);
    constexpr const char* Slots[] = {"m_LeftItem_1", "m_LeftItem_2", "m_LeftItem_3"};
    for (const char* slot : Slots)
        screen.Find(slot)->SetActive(true);

    const Node& content = *Screen::NodesNamed("m_NumberCarnivalCollectAni/m_RectContent").at(0);
    // Noted before the counter leaves its corner, for the comparison at the end.
    const Vec2 corner = content.Parent()->LocalPosition();
    // Waits for the slide to end at exactly 0, as bounds taken earlier would be those of a moving
    // counter.
    ASSERT_TRUE(m_Driver.WaitUntil([&] { return content.LocalPosition().x == 0; }, 20));
    // Joins the bounds of the parts into one box. Parts that draw nothing are left out, as their
    // empty bounds say nothing about the room taken.
    Rect counter = content.Children()[0]->CanvasBounds();
    for (const Node* part : content.Children())
        if (!part->CanvasBounds().IsEmpty())
            counter = counter.Union(part->CanvasBounds());
    for (const char* slot : Slots)
        EXPECT_FALSE(counter.Overlaps(screen.Find(slot)->CanvasBounds())) << slot;

    // The next level has it back in its corner.
    Play("until m_NextLevelBtn\ntap m_NextLevelBtn\nwait 1");
    EXPECT_EQ(content.Parent()->LocalPosition(), corner);
}

TEST_F(ArcadeCompleteUITest, DoubledDigitsCompleteTheCarnivalWhoseTimeThenRunsOut)
{
    // Doubling is on, so the 4 pending digits count as 8: 2690 + 8 = 2698. That fills the last
    // tier of 500, which pays 5000 coins.
    StartCarnivalLevel(2690, 4);
    Player().AddDoubleRewardLimit(600);
    Play("cell 0 1\nuntil m_NextLevelBtn\nsee 500/500\nabsent m_ProgressRewardGroup\n"
         "expect NumberCarnivalAmount 2698\nexpect PropCoinNum 5000");
    EXPECT_FALSE(Screen::NodesNamed("m_NextLevelRect/m_Badge").empty());

    // 2 days and 9 hours are 57 hours, and the skip of 259200 seconds is 72, so the carnival is
    // over for certain.
    Play("see 2d 9h\nskip 259200\nwait 1.1\nsee Finished");
}

TEST_F(ArcadeCompleteUITest, TheRushRowClimbsToItsPlaceBetweenItsNeighbours)
{
    StartTenRush();
    const TournamentController& tournament = TournamentController::Instance();
    Play("cell 0 1");
    m_Driver.WaitUntil([] { return !Screen::NodesNamed("m_CompleteUI/m_Content").empty(); }, 10);
    // As if the level had been worth many stars.
    Player().AddStarNum(400);
    const int rank = tournament.TenRushSelf().rank;
    // Leaves several places between the player and the end of the table, so there is a climb to
    // see and a neighbour below.
    ASSERT_LT(rank + 3, tournament.LastRank());

    m_Driver.WaitUntil([] { return !Screen::NodesNamed("m_RankClimb").empty(); }, 20);
    // The row sets out from the last place, and by the time the button appears it shows the real
    // rank.
    EXPECT_EQ(Label("m_LeaderBoardItemSelf/m_TxtPlayerRank"), Format("{0}.", tournament.LastRank()));
    Play("until m_NextLevelBtn");
    EXPECT_EQ(Label("m_LeaderBoardItemSelf/m_TxtPlayerRank"), Format("{0}.", rank));
    EXPECT_EQ(Label("m_LeaderBoardItemSelf/m_TxtPlayerScore"), std::to_string(Player().GetStarNum()));
    Play(Format("see {0}.\nsee {1}.", rank - 1, rank + 1));
}

TEST_F(ArcadeCompleteUITest, ARushThatHasEndedLeadsHome)
{
    StartTenRush();
    // Three days pass while the complete screen is open. The button must then notice that the rush
    // is over and lead home without an advertisement.
    Play("cell 0 1\nuntil m_NextLevelBtn\nskip 259200\ntap m_NextLevelBtn\nwait 1\nabsent SampleAd");
    EXPECT_EQ(SceneController::Instance().CurrentScene(), GameScene::Home);
    EXPECT_FALSE(TournamentController::Instance().IsInTenRushMode());
}

TEST_F(ArcadeCompleteUITest, ARatingIsAskedForAtTheSixthLevelAndThenOnlyOfRegulars)
{
    // In order: each leaves its records to the next.
    const struct
    {
        // The unlocked level's index, so 5 is the sixth level. Time matters as well as the level:
        // index 15 is refused at first and accepted after four days have passed, while 14 is
        // refused after the same four days.
        int level;
        int daysLater;
        bool isAsked;
    } wins[] = {
        {4, 0, false}, {5, 0, true},  {5, 0, true},   {6, 0, false},  {15, 0, false}, {14, 4, false},
        {15, 0, true}, {25, 0, true}, {26, 0, false}, {40, 0, false}, {40, 4, true},
    };
    Play("include setup/past_tutorial.play\nwait 0.5");
    for (const auto& [level, daysLater, isAsked] : wins)
    {
        // The days pass before the question is put, at 86400 seconds each, so 4 days are 345600.
        Play(Format("skip {0}\nset UnlockedLevelIndex int {1}", daysLater * 86400, level));
        EXPECT_EQ(RatePrompt::TakeTurn(), isAsked) << level;
    }
    Player().SetUserRatedApp(true);
    EXPECT_FALSE(RatePrompt::TakeTurn());
}
