/*
 * Checks the rules of the two weekly offer ladders: which one is open, which row comes next and
 * what it pays. A free row is claimed in one call, while a paid one is requested, confirmed and
 * then advanced, and both ways move a level kept in the player's save. Asking for the remaining
 * time is more than a query, because it also puts the level back to 1 when a new week of that
 * ladder begins. The last test follows the whole path through a played game with a purchase and a
 * restart.
 */
#include "events/collection_offers/rules/ladders/OfferLadder.h"

#include "app/definitions/UIPath.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "events/collection_offers/rules/ladders/EndlessTreasureConfig.h"
#include "events/collection_offers/rules/ladders/MidnightPartyConfig.h"
#include "home/rules/IAPManager.h"
#include "support/EconomyTest.h"
#include "support/GameTest.h"
#include "support/Services.h"

namespace
{
struct OfferLadderTest : EconomyTest
{
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    static Goods GoodsOf(const TreasureRewardInfo& step)
    {
        Goods goods;
        for (const auto& rewards : {step.NormalRewardList, step.TreasureRewardList})
            for (const RewardInfo& reward : rewards)
                goods[reward.RewardType2PropType()] += reward.m_Count;
        return goods;
    }

    static std::vector<int> Numbers(const std::vector<const TreasureRewardInfo*>& rows)
    {
        std::vector<int> numbers;
        numbers.reserve(rows.size());
        for (const TreasureRewardInfo* row : rows)
            numbers.push_back(row->TreasureLevel);
        return numbers;
    }

    const OfferLadder& m_Treasure = OfferLadder::EndlessTreasure();
    const OfferLadder& m_Party = OfferLadder::MidNightParty();
};
} // namespace

TEST_F(OfferLadderTest, TheLaddersTakeTurnsAndStartOverInEachOfTheirWeeks)
{
    constexpr int Day = 86400;
    // The rows form one sequence, since the week remembered from earlier rows decides whether a
    // later one restarts. They fit weeks that begin on Monday and are counted from 1 on 1 January,
    // with the treasure in odd weeks and the party in even ones. So 2040-12-31 opens the party,
    // while the next day is week 1 of 2041 and already opens the treasure.
    const struct
    {
        const char* now;
        bool isTreasure, restarts;
        int remaining;
    } questions[] = {
        {"2023-12-25 00:00:00", true, true, 7 * Day},
        {"2024-01-01 00:00:00", true, false, 7 * Day}, // a second week of the treasure
        {"2024-01-01 00:00:01", true, true, 7 * Day - 1},
        {"2025-03-10 00:00:00", true, true, 7 * Day},
        {"2025-03-16 23:59:59", true, false, 1},
        {"2025-03-17 00:00:00", false, true, 7 * Day},
        {"2025-03-24 00:00:00", true, true, 7 * Day},
        {"2025-03-30 12:00:00", true, false, Day / 2}, // the clocks go forward
        {"2025-03-11 00:00:00", true, false, 6 * Day}, // a clock set back pays nothing again
        {"2025-12-31 00:00:00", true, true, 5 * Day},
        {"2026-01-01 00:00:00", true, false, 4 * Day},
        {"2026-01-05 00:00:00", false, true, 7 * Day},
        {"2040-12-30 00:00:00", true, true, Day},
        {"2040-12-31 00:00:00", false, true, 7 * Day}, // week 54
        {"2041-01-01 00:00:00", true, true, 6 * Day},
    };
    for (const auto& [now, isTreasure, restarts, remaining] : questions)
    {
        SCOPED_TRACE(now);
        const DateTime time = DateTime::Parse(now).value();
        // Both levels are set to 9 in each round, so a 1 can come only from a restart. The
        // remaining times must be asked before the levels are read, because asking is what
        // restarts a ladder; -1 means that the ladder is closed.
        Player().SetCurrentEndlessTreasureLevel(9);
        Player().SetCurrentMidNightPartyLevel(9);
        EXPECT_EQ(Player().GetRemainEndlessTreasure(time), isTreasure ? remaining : -1);
        EXPECT_EQ(Player().GetRemainMidNightParty(time), isTreasure ? -1 : remaining);
        EXPECT_EQ(Player().CurrentEndlessTreasureLevel(), isTreasure && restarts ? 1 : 9);
        EXPECT_EQ(Player().CurrentMidNightPartyLevel(), !isTreasure && restarts ? 1 : 9);
    }
}

TEST_F(OfferLadderTest, TheyOpenAtLevelFifteenOrWithTheSecondStage)
{
    ReachLevel(13);
    EXPECT_FALSE(Player().IsUnlockTreasure());
    ReachLevel(14);
    EXPECT_TRUE(Player().IsUnlockTreasure());
    ReachLevel(0);
    Player().SetUnlockedStageIndex(1);
    Player().SetCurrentGameMode(GameMode::Hero);
    EXPECT_TRUE(Player().IsUnlockTreasure());
}

TEST_F(OfferLadderTest, TheLastRowsRepeatForEver)
{
    // After row 23 the treasure returns to row 18, a cycle of six, so level 28 stands on row 28 -
    // 6 = 22. The party repeats rows 33 to 44, a cycle of twelve, so level 57 stands on row 57 -
    // 24 = 33.
    EXPECT_EQ(Numbers(EndlessTreasureConfig::GetCurThreeTreasureRewardInfo(22)), (std::vector{22, 23, 18}));
    EXPECT_EQ(Numbers(EndlessTreasureConfig::GetCurThreeTreasureRewardInfo(28)), (std::vector{22, 23, 18}));
    EXPECT_EQ(Numbers(MidnightPartyConfig::GetCurSixTreasureRewardInfo(41)), (std::vector{41, 42, 43, 44, 33, 34}));
    EXPECT_EQ(MidnightPartyConfig::GetCurTreasureRewardInfo(57).TreasureLevel, 33);
}

TEST_F(OfferLadderTest, EveryStepFreeOrBoughtPaysExactlyItsRow)
{
    for (const auto& [ladder, paidEvery] : {std::pair(&m_Treasure, 3), std::pair(&m_Party, 6)})
    {
        for (const TreasureRewardInfo& step : ladder->Table().Rows())
        {
            SCOPED_TRACE(step.TreasureLevel);
            // With 3 the paid rows are 3, 6, 9 and so on, as 3 % 3 is 0; with 6 they are 3, 9, 15,
            // as 3 % 6 is 3.
            const bool isPaid = step.TreasureLevel % paidEvery == 3 % paidEvery;
            ASSERT_EQ(ladder->RequestPaidStep(ladder->NextStep()), isPaid);
            ASSERT_EQ(ladder->ClaimFreeStep(ladder->NextStep()), !isPaid);
            if (isPaid)
            {
                // Confirming pays the goods but leaves the level alone until Advance moves it,
                // whereas a free claim does both.
                AnswerSheet("m_ConfirmBtn");
                EXPECT_EQ(ladder->Level(), step.TreasureLevel);
                ladder->Advance();
            }
            EXPECT_EQ(TakeGains(), GoodsOf(step));
            EXPECT_EQ(ladder->Level(), step.TreasureLevel + 1);
        }
    }
}

TEST_F(OfferLadderTest, AStepReportsTheLevelAfterItAndOnlyTheFirstCountsAsAReward)
{
    StartAnalytics();
    const ServiceLog log;
    for (const auto& [level, type] : {std::pair("2", "Reward"), std::pair("3", "IAP")})
    {
        // Steps 1 and 2 are both free, yet the second is reported with type IAP. The reported
        // level is the one reached, so step 1 sends 2.
        m_Party.ClaimFreeStep(m_Party.NextStep());
        EXPECT_EQ(log.Params("MidNightParty_Reward_Level")["param"].AsString(), level);
        EXPECT_EQ(log.Params("earn_virtual_currency")["type"].AsString(), type);
    }
}

TEST_F(OfferLadderTest, APurchaseLeavesTheLadderOpenButAKillDoesNot)
{
    UIManager::Instance().ShowUI(m_Treasure.DialogPath());
    Player().SetEndlessTreasureUIShow(true);
    Buy("zq_offer_endless_3");
    EXPECT_TRUE(UIManager::Instance().GetUI(UIPath::EndlessTreasureDialog));

    Player().Destroy();
    EXPECT_FALSE(Player().EndlessTreasureUIShow());
}

TEST_F(OfferLadderTest, AStoredLevelBelowOneReadsAsOne)
{
    Player().SetCurrentMidNightPartyLevel(-4);
    EXPECT_EQ(Player().CurrentMidNightPartyLevel(), 1);
    // Adding starts from the level as read: -4 counts as 1 and becomes 2, where a raw sum of -3
    // would still read as 1.
    Player().AddMidNightPartyLevel(1);
    EXPECT_EQ(Player().CurrentMidNightPartyLevel(), 2);
}

using OfferLadderInGameTest = GameTest;

TEST_F(OfferLadderInGameTest, StepsAndPurchasesOutlastARestartAndTheNextWeekBringsTheOtherLadder)
{
    Play(R"(options --now 2025-03-16T12:00:00
            include setup/consented.play
            set FirstGuideOver text 1
            set ArcadeLevelIndex_0 int 14
            wait 2)");
    const OfferLadder* ladder = OfferLadder::Current();
    ASSERT_EQ(ladder, &OfferLadder::EndlessTreasure());
    // Called for its effect, not its result: it takes note of the current week first, so that a
    // later call doesn't restart the ladder and lose the steps below.
    ladder->GetRemain(DateTime(2025, 3, 16));
    const int coins = PlayerDataModule::Instance().CoinNum();
    EXPECT_TRUE(ladder->ClaimFreeStep(ladder->NextStep()) && ladder->ClaimFreeStep(ladder->NextStep()) &&
                ladder->RequestPaidStep(ladder->NextStep()));

    Play(R"(wait 0.5
            tap SandboxStoreSheet/m_ConfirmBtn
            wait 1
            tap BundlePurchaseSuccessDialog/m_ClaimBtn
            wait 1
            restart 86400
            wait 2)");
    EXPECT_EQ(PlayerDataModule::Instance().CoinNum(), coins + 50 + 600);
    EXPECT_EQ(IAPManager::Instance().GetTotalPurchaseValue(), 2.99);
    // The restart a day later falls on Monday 17 March, in the party's week, and the treasure
    // still keeps its level: 1 plus two free steps and a paid one.
    EXPECT_EQ(ladder->Level(), 4);
    EXPECT_EQ(OfferLadder::Current(), &OfferLadder::MidNightParty());
}
