/*
 * Checks the number carnival: when its windows open, which digit each has, and how collected
 * digits turn into levels and rewards. StartIfDue opens a window, and digits from play then gather
 * in the arcade amount until Bank moves them to the total and pays for each level passed. WinWith
 * does both steps as one won game would. The level table and its pictures are checked on their
 * own.
 */
#include "events/collection_offers/rules/carnival/NumberCarnival.h"

#include "app/storage/PlayerDataModule.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalSpriteAsset.h"
#include "support/EconomyTest.h"

#include <set>

namespace
{
using enum PropType;

struct NumberCarnivalTest : EconomyTest
{
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    static void Open()
    {
        ReachLevel(10);
        // StartIfDue is true only when a new window begins, so calling this while one is running
        // fails.
        ASSERT_TRUE(NumberCarnival::StartIfDue());
    }

    static void WinWith(int digits)
    {
        Player().AddNumberCarnivalArcadeAmount(digits);
        NumberCarnival::Bank(NumberCarnival::AmountToBank());
    }
};
} // namespace

TEST_F(NumberCarnivalTest, WindowsLastThreeDaysFromMidnightAndFollowEachOther)
{
    Clock::SetZone("Europe/Berlin");
    ReachLevel(9);
    EXPECT_FALSE(NumberCarnival::StartIfDue());
    EXPECT_FALSE(Player().IsNumberCarnivalTurnOn());
    ReachLevel(10);

    // A window is three calendar days from midnight, 259200 seconds, and 14:30:15 is 52215 seconds
    // into the first. On 31 March an hour is left, because the window ends at midnight even though
    // one day was shorter. At that midnight nothing remains, yet the next window starts a second
    // later. A clock before the running window also starts a new one.
    const struct
    {
        const char* now;
        bool starts;
        int remaining;
    } checks[] = {
        {"2025-03-29 14:30:15", true, 259200 - 52215},
        {"2025-03-31 23:00:00", false, 3600}, // the clocks have gone forward
        {"2025-04-01 00:00:00", false, 0},
        {"2025-04-01 00:00:01", true, 259199},
        {"2025-12-31 00:00:00", true, 259200},
        {"2026-01-02 00:00:00", false, 86400},
        {"2025-12-30 00:00:00", true, 259200}, // the clock was set back
    };
    for (const auto& [now, starts, remaining] : checks)
    {
        // Leaves amounts and the dialog flag behind before each check. A new window must clear
        // them, a running one must keep the 3 + 4 = 7.
        Player().SetNumberCarnivalAmount(3);
        Player().SetNumberCarnivalArcadeAmount(4);
        Player().SetNumberCarnivalTurnOnDialogFlag(true);
        Player().Destroy();
        SetNow(now);
        EXPECT_EQ(NumberCarnival::StartIfDue(), starts) << now;
        EXPECT_EQ(NumberCarnival::RemainingSeconds(), remaining) << now;
        EXPECT_EQ(Player().NumberCarnivalAmount() + Player().NumberCarnivalArcadeAmount(), starts ? 0 : 7) << now;
        EXPECT_EQ(Player().NumberCarnivalTurnOnDialogFlag(), !starts) << now;
    }
}

TEST_F(NumberCarnivalTest, EveryEightWindowsHaveEveryDigitButFive)
{
    for (int bag = 0; bag < 3; ++bag)
    {
        std::set<int> digits;
        // Four days take the clock past the three-day window, so each Open finds a new one due.
        // Eight windows give eight different digits, and then the round begins again.
        for (int window = 0; window < 8; ++window, Clock::Skip(4 * 86400))
        {
            Open();
            digits.insert(Player().NumberCarnivalNum());
        }
        EXPECT_EQ(digits, (std::set{1, 2, 3, 4, 6, 7, 8, 9}));
    }
}

TEST_F(NumberCarnivalTest, AnAmountThatFillsALevelLiesAtTheStartOfTheNext)
{
    // The first level takes 5, so 4 is still within it and 5 lies at 0 of the second. The
    // twentieth takes 500 and is full at 2695. From there the result stays at level 21 with 500,
    // however large the amount.
    const struct
    {
        int amount, level, within;
    } cases[] = {{0, 1, 0}, {4, 1, 4}, {5, 2, 0}, {2694, 20, 499}, {2695, 21, 500}, {9999, 21, 500}};
    for (const auto& [amount, level, within] : cases)
    {
        // Starts at -1 so that an expected 0 has to be written by the call.
        int curAmount = -1;
        EXPECT_EQ(NumberCarnivalConfig::GetNumberCarnivalLevel(amount, curAmount), level) << amount;
        EXPECT_EQ(curAmount, within) << amount;
    }
}

TEST_F(NumberCarnivalTest, BankingPaysEachPassedLevelOnceAndTwiceTheDigitsUnderTheBuff)
{
    Open();
    WinWith(20);
    // Banking the same amount again must neither pay nor add to the total.
    NumberCarnival::Bank(20);
    EXPECT_EQ(TakeGains(), (Goods{{Coin, 30}, {Hammer, 1}}));
    EXPECT_EQ(Player().NumberCarnivalAmount(), 20);

    WinWith(95);
    EXPECT_EQ(Player().GetBombLimitSecond(), 1800);
    EXPECT_EQ(Player().GetDoubleRewardSecond(), 1800);
    // The double reward won just before now runs, so 10 digits count as 20: 115 + 20 = 135.
    WinWith(10);
    EXPECT_EQ(Player().NumberCarnivalAmount(), 135);
    EXPECT_EQ(TakeGains(), (Goods{{Bomb, 1}}));

    // Doubled to 2560, which with 135 makes 2695, exactly the end of the last level. All the
    // remaining levels pay at once, and their times add to what is still running.
    WinWith(1280);
    EXPECT_EQ(TakeGains(), (Goods{{Coin, 5600}, {Hammer, 11}, {Bomb, 6}, {Undo, 8}, {Boost, 6}, {Rocket, 4}}));
    EXPECT_EQ(Player().GetHammerLimitSecond(), 90 * 60);
    EXPECT_EQ(Player().GetRocketLimitSecond(), 30 * 60);
    EXPECT_EQ(Player().GetDoubleRewardSecond(), 210 * 60);
    EXPECT_EQ(Player().BoostFreeEndTime(), Clock::Now().AddMinutes(60));

    // With all levels passed nothing more is banked, and the 7 digits stay in the arcade amount.
    WinWith(7);
    EXPECT_EQ(TakeGains(), Goods{});
    EXPECT_EQ(Player().NumberCarnivalAmount(), 2695);
    EXPECT_EQ(Player().NumberCarnivalArcadeAmount(), 7);
}

TEST_F(NumberCarnivalTest, EveryLevelHasAPictureAndAllButEggsALabel)
{
    auto* pictures = Instantiate<NumberCarnivalSpriteAsset>(NumberCarnivalSpriteAsset::Path, nullptr);
    ASSERT_TRUE(pictures);
    pictures->Init();

    std::string labels;
    for (const NumberCarnivalData& level : NumberCarnivalConfig::NumberCarnivalDataArr())
    {
        EXPECT_TRUE(pictures->GetLevelSprite(level.Level)) << level.Level;
        labels += level.RewardData.Label() + ",";
    }
    // Levels 10 and 19 are the ones with empty labels.
    EXPECT_EQ(labels, "+30,+1,30m,30m,+1,30m,+200,1h,+2,,30m,1h,+400,1h,+5,1h,1h,+4,,+5000,");
    // 21 is the level given once everything is full, and it has no picture.
    EXPECT_FALSE(pictures->GetLevelSprite(21));
}
