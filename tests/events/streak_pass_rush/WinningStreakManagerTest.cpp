/*
 * Exercises the rules of a weekly winning streak: when one starts, how wins climb through ten
 * steps, what a loss takes back, what a step pays and where unclaimed rewards go. A test opens the
 * game at a local time, lets CheckActiivty start or end the stored streak, adds wins or claims
 * rewards, and reads the record back. That record outlives a boot, so one test can run through
 * several days or weeks, and the order of its calls matters.
 */
#include "events/streak_pass_rush/rules/WinningStreakManager.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "support/LiveEventTest.h"

namespace
{
// 2025-03-10 is a Monday.
struct WinningStreakTest : LiveEventTest
{
    WinningStreakTest()
    {
        Boot("2025-03-10 09:00");
        SetProgress(20);
    }

    static WinningStreakManager& Streak() { return WinningStreakManager::Instance(); }
    // A copy of the record as it stands now. value() throws when there is none, so a test that may
    // find no streak has to ask CanShow first.
    static WinningStreakData Data() { return Streak().GetWinningStreakData().value(); }

    // Steps reached, wins towards the next, and wins in all.
    static std::array<int, 3> Standing()
    {
        // Five wins give {1, 2, 5}: three complete the first step and two count towards the
        // second.
        return {Data().m_WinningStreakIndex, Data().m_WinningStreakCount, Data().m_AllWinningCount};
    }

    void OpenHome(std::string_view localTime)
    {
        Boot(localTime);
        Streak().CheckActiivty(true);
    }

    static void Win(int levels)
    {
        for (int i = 0; i < levels; ++i)
            Streak().AddWinningStreakCount();
    }
};

TEST_F(WinningStreakTest, StartsFromMondayToThursdayForAPlayerFarEnoughOnWithTrustedTime)
{
    const struct
    {
        const char* now;
        int progress;
        bool isOnline;
        // The Monday the streak is dated back to, or null where none may start: Thursday 13 March
        // still gives Monday 10 March.
        const char* start;
    } cases[] = {
        {"2025-03-10 09:00", 19, true, nullptr},      {"2025-03-10 09:00", 20, false, nullptr},
        {"2025-03-13 23:00", 20, true, "2025-03-10"}, {"2025-03-14 00:00", 20, true, nullptr},
        {"2025-03-16 12:00", 20, true, nullptr},      {"2026-01-01 12:00", 20, true, "2025-12-29"},
        {"2025-03-31 00:30", 20, true, "2025-03-31"},
    };
    for (const auto& [now, progress, isOnline, start] : cases)
    {
        isOnline ? Boot(now) : BootOffline(now);
        // Without this, the streak begun in the third case would still be stored when the fourth
        // asks whether one may start on a Friday.
        Streak().ClearWinningStreakData();
        SetProgress(progress);
        Streak().CheckActiivty(true);
        ASSERT_EQ(Streak().CanShow(), start != nullptr) << now;
        if (start)
        {
            EXPECT_EQ(Data().m_StartTime, At(start)) << now;
        }
    }
}

TEST_F(WinningStreakTest, ALossFallsBackToTheLastStepUntilARevive)
{
    OpenHome("2025-03-10 09:00");
    Win(5);
    ExpectReported("DreamUp_Unlock", {{"id", 1}, {"time", 3}});

    // The 2 wins of the unfinished step are taken from both counts, so 5 in all becomes 3, while
    // the finished step stays. Revive hands those 2 back once, and calling it again adds nothing.
    Streak().WinningStreakFail();
    EXPECT_EQ(Standing(), (std::array{1, 0, 3}));
    EXPECT_EQ(Streak().GetLastWinningStreakCount(), 2);
    Streak().Revive();
    Streak().Revive();
    EXPECT_EQ(Standing(), (std::array{1, 2, 5}));

    // The loss, then the restart after a declined revive.
    Streak().WinningStreakFail();
    // This loss finds a count of 0, so the 2 wins kept for a revive are gone and the Revive below
    // has nothing to give back.
    Streak().WinningStreakFail();
    Streak().Revive();
    EXPECT_EQ(Standing(), (std::array{1, 0, 3}));
}

TEST_F(WinningStreakTest, EachStepPaysOnceWhenReachedAcrossNewYear)
{
    const struct
    {
        // Wins for this step alone, not a running total; the ten add up to 51.
        int wins;
        const char* gains;
    } steps[] = {
        {3, "Hammer 1"},
        {3, "Boost 1"},
        {4, "Coin 100, Bomb 1"},
        {4, "BoostLimit 30"},
        {5, "Hammer 1, Rocket 1"},
        {5, "Coin 100, Boost 2"},
        {6, "Coin 200, Bomb 1, Rocket 1"},
        {6, "Hammer 1, Bomb 1, Undo 1, Boost 1"},
        {7, "BoostLimit 60"},
        {8, "Coin 1000, Hammer 1, Bomb 1, Boost 1, Rocket 1"},
    };
    for (int id = 0; id < 10; ++id)
    {
        // Both times lie in the week of Monday 29 December, so the streak has to go on into the
        // new year.
        OpenHome(id < 5 ? "2025-12-31 23:00" : "2026-01-01 01:00");
        // One win short of the step, so claiming it must pay nothing.
        Win(steps[id].wins - 1);
        Streak().ClaimRewards(id);
        EXPECT_EQ(TakeGains(), "") << id;

        Win(1);
        EXPECT_EQ(Streak().IsLastAni(), id == 9);
        EXPECT_TRUE(Streak().CanPlayResultChangeAni());
        int raises = 0;
        const Owner listener;
        EventManager::Instance().RegisterEvent("WinningStreakRewardClaim", &listener, [&] { ++raises; });
        // The event is raised for both claims, but the reward is paid for one.
        Streak().ClaimRewards(id);
        Streak().ClaimRewards(id);
        EXPECT_EQ(TakeGains(), steps[id].gains);
        EXPECT_EQ(raises, 2);
    }
    Win(1);
    EXPECT_EQ(Standing(), (std::array{10, 0, 51}));
    EXPECT_FALSE(Streak().CanShow());

    OpenHome("2026-01-05 08:00");
    EXPECT_TRUE(Streak().FirstShow());
    EXPECT_EQ(Streak().GetLastUnclaimedRewardsIdsStr(), "");
}

TEST_F(WinningStreakTest, CountsDownToFridayAndThenCountsNoWins)
{
    OpenHome("2025-03-10 09:00");
    const struct
    {
        const char* now;
        const char* text;
        bool showsSeconds;
    } cases[] = {
        {"2025-03-10 18:30", "3d 5h", false},
        {"2025-03-13 18:55:56.5", "05:04:03", true},
        {"2025-03-14 00:00:01", "Finished", false},
    };
    for (const auto& [now, text, showsSeconds] : cases)
    {
        SkipTo(now);
        // Starts as the opposite of the expected answer, so the check below fails if the call
        // leaves it untouched.
        bool refresh = !showsSeconds;
        EXPECT_EQ(Streak().GetTimeLeftString(refresh), text);
        EXPECT_EQ(refresh, showsSeconds) << now;
        // The third of these wins falls on Friday, after the end, so the count stops at 2.
        Win(1);
    }
    EXPECT_EQ(Standing(), (std::array{0, 2, 2}));
}

TEST_F(WinningStreakTest, LeftoversOfSeveralWeeksArePaidOnce)
{
    OpenHome("2025-03-24 09:00");
    Win(10);
    Streak().ClaimRewards(0);
    OpenHome("2025-03-31 09:00");
    EXPECT_EQ(Streak().GetLastUnclaimedRewardsIdsStr(), "1,2");

    Win(10);
    OpenHome("2025-04-04 09:00");
    // Looking again after the end must not add this week's steps to the list a second time.
    OpenHome("2025-04-05 09:00");
    EXPECT_FALSE(Streak().CanShow());
    EXPECT_EQ(Streak().GetLastUnclaimedRewardsIdsStr(), "1,2,0,1,2");

    // Takes one of the two 2s from the list. The steps left, 1, 0, 1 and 2, add up to 100 coins, a
    // hammer, a bomb and two boosts.
    Streak().ClaimRewards(2);
    EXPECT_EQ(TakeGains(), "Coin 100, Bomb 1");
    Streak().ClaimLastUnclaimedRewards();
    EXPECT_EQ(TakeGains(), "Coin 100, Hammer 1, Bomb 1, Boost 2");
    Streak().ClaimLastUnclaimedRewards();
    Streak().ClaimRewards(1);
    EXPECT_EQ(TakeGains(), "");
}

TEST_F(WinningStreakTest, AClockSetBackCountsOnlyWithoutTrustedTime)
{
    OpenHome("2025-03-11 09:00");
    Win(3);
    Clock::SetNow(At("2025-03-04 09:00"));
    Streak().CheckActiivty(true);
    EXPECT_TRUE(Streak().CheckEffective());

    BootOffline("2025-03-04 09:00");
    Streak().CheckActiivty(true);
    EXPECT_EQ(Data().m_State, WinningStreakState::TimeEnd);
    EXPECT_EQ(Streak().GetLastUnclaimedRewardsIdsStr(), "0");
}

TEST_F(WinningStreakTest, ADamagedRecordCountsAsMissing)
{
    // Besides broken JSON, this covers a step past the tenth, a count that one more win would
    // overflow, and a list of the wrong type.
    for (const char* text : {"{", "[1]", "{}", R"({"m_StartTime":"2025-03-10T00:00:00","m_WinningStreakIndex":11})",
                             R"({"m_StartTime":"2025-03-10T00:00:00","m_WinningStreakCount":2147483647})",
                             R"({"m_StartTime":"2025-03-10T00:00:00","m_ClaimIdList":"all"})"})
    {
        PlayerPrefsUtil::SetString("WinningStreakData", text);
        EXPECT_FALSE(Streak().CanShow()) << text;
        Streak().CheckActiivty(true);
        Win(1);
        EXPECT_EQ(Standing(), (std::array{0, 1, 1})) << text;
    }
}

TEST(WinningStreakRing, FillsInRoundedSteps)
{
    // The values fit 0.1 + 0.8 * count / 7, rounded to two places: 3 wins give 0.4429, so 0.44.
    // The seventh completes the step and puts the ring back to 0.1.
    const float sevenWins[] = {0.1f, 0.21f, 0.33f, 0.44f, 0.56f, 0.67f, 0.79f, 0.1f};
    for (int count = 0; count <= 7; ++count)
        EXPECT_FLOAT_EQ(WinningStreakManager::RingFill(count, 7), sevenWins[count]);
}
} // namespace
