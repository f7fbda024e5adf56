/*
 * Checks the fourteen-day pass: gaining levels from score, claiming rows on the free and premium
 * sides, and the change of season. Score feeds experience, experience gives levels, and levels
 * unlock rewards and moons. Boot restarts the game on the same saved data at another time, so a
 * test can carry its progress from one date to the next.
 */
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "events/streak_pass_rush/rules/PassRewardMessage.h"
#include "support/LiveEventTest.h"

namespace
{
using enum PassRewardState;

constexpr bool Free = false;
constexpr bool Premium = true;

struct TenPassTest : LiveEventTest
{
    TenPassTest() { Boot("2025-12-25 15:00"); }

    static void GainLevels(int count)
    {
        // One gain raises the level by one at most, so several levels need several calls and not
        // one large sum.
        for (int i = 0; i < count; ++i)
            Player().AddTenPassExp(6000);
    }

    static std::array<int, 2> LevelAndExp() { return {Player().TenPassCurrentLevel(), Player().TenPassCurrentExp()}; }
};

TEST_F(TenPassTest, ScoreGainsOneLevelAtATimeAndEachLevelOneMoon)
{
    Player().AddTenPassExp(-5);
    Player().AddTotalScore(5999);
    EXPECT_FALSE(Player().ShowCurrentLevelMoon());
    Player().AddTotalScore(1);
    EXPECT_EQ(LevelAndExp(), (std::array{1, 0}));
    ExpectReported("TenPass_Level_Up", {{"TenPassLevel", 1}, {"TenPassRemainTime", 13}});

    // 13000 would be enough for two levels but gives one, and 7000 is carried over. The next point
    // makes 7001, which gives level 3 and leaves 1001.
    Player().AddTenPassExp(13000);
    EXPECT_EQ(LevelAndExp(), (std::array{2, 7000}));
    Player().AddTenPassExp(1);
    EXPECT_EQ(LevelAndExp(), (std::array{3, 1001}));

    const auto takeMoons = [] {
        int moons = 0;
        for (int pair = 0; pair < 50; ++pair)
            moons += Player().ShowCurrentLevelMoon();
        return moons;
    };
    EXPECT_EQ(takeMoons(), 3);
    // From level 3 these gains count up to 40, but moons come only for levels 4 to 34, which makes
    // 31.
    GainLevels(37);
    EXPECT_EQ(takeMoons(), 31);
}

TEST_F(TenPassTest, AWholeSeasonPaysItsTableOnce)
{
    EXPECT_EQ(Player().GetTenPassState(0, Free), Unlocked);
    EXPECT_FALSE(Player().ClaimTenPassReward(1, Free));
    GainLevels(31);
    const auto claimRows = [](bool side) {
        for (int index = 0; index < 30; ++index)
            Player().ClaimTenPassReward(index, side);
    };
    // Without the pass the premium side pays nothing and its rows stay unclaimed. Once the pass is
    // bought both sides are claimed again, and just the premium rows pay, as the free ones are
    // already taken.
    claimRows(Premium);
    claimRows(Free);
    EXPECT_EQ(TakeGains(), "Coin 460, Hammer 9, Bomb 6, Undo 6, Boost 3");

    Boot("2026-01-01 00:10");
    Player().SetTenPassGetPass();
    claimRows(Premium);
    claimRows(Free);
    EXPECT_EQ(TakeGains(), "Coin 1840, Hammer 20, Bomb 28, Undo 16, Boost 6");

    // One extra chest for each level from 30 to 34.
    EXPECT_TRUE(Player().ClaimTenPassReward(30, Premium));
    EXPECT_TRUE(Player().ClaimTenPassReward(30, Premium));
    ExpectReported("TenPass_GetReward", {{"param", "Pass_31"}});
    EXPECT_EQ(Player().GetTenPassState(30, Premium), Locked);
    // Level 31 allowed two extra chests, for 30 and 31. The new levels add three more, for 32 to
    // 34, and with five taken the slot reads Awarded where it read Locked before.
    GainLevels(9);
    for (int tries = 0; tries < 5; ++tries)
        EXPECT_EQ(Player().ClaimTenPassReward(30, Premium).has_value(), tries < 3);
    EXPECT_EQ(Player().GetTenPassState(30, Premium), Awarded);
    EXPECT_EQ(Player().GetPassExtraNum(), 5);
    EXPECT_TRUE(Player().NeedTurnOnNewTenPass());
    EXPECT_EQ(Player().TenPassSeason(), 1);
}

TEST_F(TenPassTest, SlotsOutsideTheTrackGrantNothing)
{
    GainLevels(40);
    Player().SetTenPassGetPass();
    for (const auto& [index, side] : {std::pair{-1, Free}, {-1, Premium}, {30, Free}, {32, Free}, {35, Premium}})
        Player().ClaimTenPassReward(index, side);
    EXPECT_EQ(TakeGains(), "");
    EXPECT_EQ(Player().GetPassRewardCount(), 0);
}

TEST_F(TenPassTest, ASeasonEndsAtItsFourteenthMidnightAndNeverByGoingBack)
{
    GainLevels(2);
    Player().SetTenPassGetPass();
    Player().ClaimTenPassReward(0, Free);

    // The rows run in order on one save. A season ends at the fourteenth midnight after its start,
    // and a long absence adds one season, not the number of fortnights missed: on 20 March season
    // 2 becomes 3, with a new end on 3 April.
    const struct
    {
        const char* now;
        int season;
        const char* end;
    } starts[] = {
        {"2026-01-07 23:59", 1, "2026-01-08"},
        {"2025-11-01 12:00", 1, "2026-01-08"},
        {"2026-01-08 00:00", 2, "2026-01-22"},
        // Many seasons later, and across the change to summer time.
        {"2026-03-20 18:00", 3, "2026-04-03"},
    };
    for (const auto& [now, season, end] : starts)
    {
        Boot(now);
        EXPECT_EQ(Player().TenPassSeason(), season) << now;
        EXPECT_EQ(Player().TenPassEndTime(), At(end)) << now;
        EXPECT_EQ(Player().TenPassIsGetPass(), season == 1) << now;
        EXPECT_EQ(Player().TenPassCurrentIsShowPass(), season == 1) << now;
        EXPECT_EQ(Player().TenPassCurrentLevel(), season == 1 ? 2 : 0) << now;
        EXPECT_EQ(Player().GetTenPassState(0, Free), season == 1 ? Awarded : Unlocked) << now;
        EXPECT_EQ(Player().UserLevel(), 2);
    }
}

TEST_F(TenPassTest, APassBoughtAfterTheEndDateIsForTheNewSeason)
{
    // The game isn't booted again, so the season has to turn during play and before the pass is
    // recorded; otherwise the pass would be lost with season 1.
    SkipTo("2026-01-08 00:05");
    Player().SetTenPassGetPass();
    Player().AddTenPassExp(10);
    EXPECT_EQ(Player().TenPassSeason(), 2);
    EXPECT_TRUE(Player().TenPassIsGetPass());
}

TEST_F(TenPassTest, ARandomChestCountsRepeatedCoinsSingly)
{
    for (int chest = 0; chest < 50; ++chest)
    {
        const std::vector<RewardInfo> rewards = TenPassInfo::GetRewardInfo(PassRewardType::Random_4);
        int draws = 0;
        // The first coin draw counts 100 and a repeated one adds 1, so two coin draws make 101,
        // and 101 - 99 gives back 2. Repeated kinds share an entry, which keeps the list at three
        // or fewer.
        for (const RewardInfo& reward : rewards)
            draws += reward.m_Count - (reward.m_RewardType == RewardType::Coin ? 99 : 0);
        EXPECT_EQ(draws, 4) << Describe(rewards);
        EXPECT_LE(rewards.size(), 3u);
    }
}

TEST(PassRewardMessage, ChestsPromiseRanges)
{
    using enum PassRewardType;
    const struct
    {
        PassRewardType type;
        int index;
        const char* text;
    } cases[] = {
        {Prop_120_1_0_0_0, 3, "Contains: Coin x120 Hammer x1"},
        {Prop_120_1_1_1_0, 4, "Chance to get: Coin x120 Hammer x1-2 Bomb x1-2 Undo x1-2"},
        {Prop_0_0_2_0_0, 25, "Chance to get: Bomb x1-3"},
        {Random_4, 30, "Chance to get: Undo ? Hammer ? Coin ?"},
    };
    for (const auto& [type, index, expected] : cases)
    {
        // In the chance texts a prop count becomes a range: 1 reads x1-2 and 2 reads x1-3, while
        // coins stay exact and kinds with 0 get no line.
        const PassRewardMessage message = PassRewardMessage::GetRewardType(type, index).value();
        std::string text = message.m_Title + ":";
        for (const RewardMessage& line : message.m_List)
            text += Format(" {0} {1}", line.m_RewardType, line.m_Message);
        EXPECT_EQ(text, expected);
    }
}
} // namespace
