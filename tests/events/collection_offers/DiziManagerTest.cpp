/*
 * Checks the rules by which play time becomes Dizi rewards, without any dialog. Time in the
 * foreground is banked, and settling turns it into steps of 300, 600, 900 and 1800 seconds. A
 * settled step is claimed in two halves, BeginClaim before a video and CompleteClaim after it, and
 * much can change between them. OpenHome boots at a given local time, settles first and then lets
 * a new activity start, which is also how the tests move from one day to another.
 */
#include "events/collection_offers/rules/dizi/DiziManager.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "engine/host/Frame.h"
#include "support/LiveEventTest.h"
#include "support/Services.h"

#include <set>

namespace
{
using enum DiziClaimStatus;

// The last step settled, and the seconds banked towards the next.
using Bank = std::array<int, 2>;

// 2025-03-16 is a Sunday.
struct DiziTest : LiveEventTest
{
    DiziTest()
    {
        Boot("2025-03-16 10:00");
        SetProgress(6);
    }

    static DiziManager& Dizi() { return DiziManager::Instance(); }
    static void SetPaused(bool isPaused) { World::Instance().SetPaused("test", isPaused); }
    static bool Claim() { return Dizi().CompleteClaim(Dizi().BeginClaim()); }

    void OpenHome(std::string_view localTime)
    {
        Boot(localTime);
        Dizi().SettlementOnlineTime(false);
        Dizi().CheckStartNewActivitie();
    }

    // Runs four frames of a quarter second for each second, so time passes as in real play and not
    // in one jump.
    static void Play(int seconds)
    {
        for (int i = 0; i < seconds * 4; ++i)
            RunFrame(0.25f);
    }

    // Before the first step the level is -1. The seconds are those left after the settled steps
    // were paid for.
    static Bank Settle()
    {
        Dizi().SettlementOnlineTime(false);
        return {Dizi().GetSaveData().m_SettlementLevel, Dizi().GetSaveData().m_Online};
    }
};

TEST_F(DiziTest, OpensOnTheChosenWeekdaysPastTheFifthLevel)
{
    SetProgress(5);
    OpenHome("2025-03-16 10:00");
    EXPECT_FALSE(Dizi().ShowItemBtn());
    SetProgress(6);

    // The open days, from Monday to Sunday.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "......S"}, {"1_3_7", "M.W...S"}, {"x_6__8", ".....S."}, {"", "......."}};
    // Both 0 and 7 stand for Sunday. Letters, empty parts and numbers above 7 are passed over, so
    // x_6__8 leaves Saturday, and an empty setting opens no day.
    for (const auto& [config, expected] : cases)
    {
        SetRemote("show_dizi_week", config);
        std::string open;
        for (int day = 0; day < 7; ++day)
        {
            Clock::SetNow(At("2025-03-10 10:00").AddDays(day));
            Dizi().CheckStartNewActivitie();
            open += Dizi().InDuration() ? "MTWTFSS"[day] : '.';
        }
        EXPECT_EQ(open, expected);
    }
}

TEST_F(DiziTest, AnHourOfPlayPaysFourStepsOnceAndTheNextSundayStartsAnew)
{
    OpenHome("2025-03-16 10:00");
    int settlements = 0;
    const Owner listener;
    EventManager::Instance().RegisterEvent("DiziSettlement", &listener, [&] { ++settlements; });

    // Each set holds the rewards a step may give. The last step gives one of four, so the test
    // compares with the claim itself and not with a fixed text.
    const std::pair<int, std::set<std::string>> steps[] = {
        {300, {"Coin 35"}},
        {600, {"Coin 70"}},
        {900, {"HammerLimit 900"}},
        {1800, {"Coin 50", "Coin 100", "HammerLimit 900", "BombLimit 900"}},
    };
    for (const auto& [seconds, rewards] : steps)
    {
        // Two seconds short of the step nothing can be claimed, even when the wait between claims
        // is ignored.
        Play(seconds - 2);
        EXPECT_EQ(Dizi().CheckClaim(true), NothingToClaim);
        EXPECT_FALSE(Claim());
        Play(2);
        Player().RecalculatePropLimitTime();
        // Empties the gains collected so far, so that the check below sees this claim's reward
        // alone.
        TakeGains();
        ASSERT_EQ(Dizi().CheckClaim(false), Ready) << seconds;
        EXPECT_EQ(Dizi().CanShowClaimDialog(), seconds == 300);

        const DiziClaim claim = Dizi().BeginClaim();
        EXPECT_TRUE(Dizi().CompleteClaim(claim));
        // The same claim completed again must pay nothing.
        EXPECT_FALSE(Dizi().CompleteClaim(claim));
        EXPECT_TRUE(rewards.contains(Describe({claim.m_Reward})));
        EXPECT_EQ(TakeGains(), Describe({claim.m_Reward}));
    }
    EXPECT_EQ(settlements, 4);
    ExpectReported("Dizi_Reward", {{"param", 3}, {"week", "0"}});
    EXPECT_EQ(ServiceLog().Count("Dizi_End"), 1);

    OpenHome("2025-03-16 23:00");
    EXPECT_FALSE(Dizi().ShowItemBtn());
    OpenHome("2025-03-23 08:00");
    EXPECT_TRUE(Dizi().ShowItemBtn());
    EXPECT_EQ(Settle(), (Bank{-1, 0}));
}

TEST_F(DiziTest, OnlyTimeInTheForegroundCounts)
{
    OpenHome("2025-03-16 10:00");
    Play(100);
    SetPaused(true);
    Clock::Skip(3600);
    SetPaused(false);
    EXPECT_EQ(Settle(), (Bank{-1, 100}));

    // This hop happens while unpaused, so it counts: 100 + 1100 = 1200 seconds, less 300 and 600,
    // leaves 300 with step 1 settled. Pausing banks it before the restart, and the hours until
    // 18:00 add nothing.
    Clock::Skip(1100);
    SetPaused(true);
    OpenHome("2025-03-16 18:00");
    EXPECT_EQ(Settle(), (Bank{1, 300}));

    EXPECT_TRUE(Claim());
    Play(59);
    // A minute must lie between claims. Passing true ignores that wait.
    EXPECT_EQ(Dizi().CheckClaim(false), TooSoon);
    EXPECT_EQ(Dizi().CheckClaim(true), Ready);
    Play(1);
    EXPECT_EQ(Dizi().CheckClaim(false), Ready);
}

TEST_F(DiziTest, AChangeOfTheClockIsNeitherPlayNorAStall)
{
    for (const char* justBeforeTheChange : {"2025-03-30 01:58", "2025-10-26 01:58"})
    {
        OpenHome(justBeforeTheChange);
        // In spring the hour changes during this skip, in autumn during the play after it. Either
        // way 3590 seconds less 300, 600 and 900 leave 1790, and 200 more complete the last step.
        Clock::Skip(3590);
        EXPECT_EQ(Settle(), (Bank{2, 1790})) << justBeforeTheChange;
        Play(200);
        EXPECT_EQ(Dizi().GetSaveData().m_SettlementLevel, 3) << justBeforeTheChange;
    }

    OpenHome("2025-11-02 18:00");
    // Nine hours back on the same Sunday. Counting must go on at once and not wait until 18:00
    // comes round again.
    Clock::SetNow(At("2025-11-02 09:00"));
    Play(601);
    EXPECT_EQ(Dizi().GetSaveData().m_SettlementLevel, 0);
}

TEST_F(DiziTest, AVideoAcrossMidnightGrantsNothing)
{
    OpenHome("2025-03-16 23:54");
    // Ends at 23:59:01, so the step is settled and the claim begun while the activity still runs.
    Play(301);
    const DiziClaim claim = Dizi().BeginClaim();
    SkipTo("2025-03-17 00:00:10");
    EXPECT_FALSE(Dizi().CompleteClaim(claim));
    EXPECT_EQ(TakeGains(), "");
    EXPECT_EQ(Dizi().CheckClaim(true), Ended);
}

TEST_F(DiziTest, AVideoDuringWhichANewActivityBeginsPaysTheOldStep)
{
    SetRemote("show_dizi_week", "3_4");
    OpenHome("2025-12-31 23:56");
    // Midnight is 240 seconds away, so this runs into Thursday, which is also a chosen day. The
    // first step stays claimable until the new activity begins.
    Play(301);
    ASSERT_EQ(Dizi().CheckClaim(false), Ready);
    const DiziClaim claim = Dizi().BeginClaim();
    // Coming back from a pause is what starts Thursday's activity here, as its end time shows. The
    // claim begun before must pay and still leave the new first step unclaimed.
    SetPaused(true);
    SetPaused(false);
    EXPECT_EQ(Dizi().GetEndTime(), At("2026-01-02"));

    EXPECT_TRUE(Dizi().CompleteClaim(claim));
    EXPECT_EQ(TakeGains(), "Coin 35");
    Play(301);
    EXPECT_TRUE(Claim());
    EXPECT_EQ(TakeGains(), "Coin 35");
}

TEST_F(DiziTest, ADamagedRecordCountsAsMissing)
{
    // A wrong type, a claim beyond what is settled, a step that does not exist and broken JSON.
    // Each makes the whole record void, and a fresh activity starts in its place.
    for (const char* members : {R"("m_Online":[])", R"("m_ClaimLevel":2)", R"("m_SettlementLevel":9)", "oops"})
    {
        PlayerPrefsUtil::SetString("DiziSaveData_v2",
                                   std::string(R"({"m_State":2,"m_StartTime":"2025-03-16T08:00:00",)") + members + "}");
        OpenHome("2025-03-16 10:00");
        EXPECT_TRUE(Dizi().ShowItemBtn()) << members;
        EXPECT_EQ(Settle(), (Bank{-1, 0})) << members;
    }
}
} // namespace
