/*
 * Checks the daily and per-level rewards of RewardPropController: sign-in, free boosters, the
 * gifts left behind in a level, video props and video revives. The controller takes note of the
 * day when it is created, so the tests change the day by destroying it, setting the clock and
 * creating it again. What the player has saved outlives that restart, which lets one test follow a
 * run over many days. Helpers play a level or use up the revives and return a short result to
 * compare.
 */
#include "home/rules/RewardPropController.h"

#include "app/definitions/RemoteConfigDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "home/rules/IAPManager.h"
#include "puzzle/model/CellKinds.h"
#include "support/EconomyTest.h"
#include "support/Services.h"

namespace
{
using enum PropType;

struct RewardPropControllerTest : EconomyTest
{
    static RewardPropController& Rules() { return RewardPropController::Instance(); }

    // Starts the game afresh, so many days after 28 December.
    static void StartOnDay(int day)
    {
        // Asks first whether there is an instance, because Rules() would create one just to
        // destroy it.
        if (RewardPropController::CheckInstance())
            Rules().Destroy();
        // Has to come before the new instance is made, which reads the day at its start. Day 4 is
        // 1 January 2026, so longer runs also cross the new year.
        Clock::SetNow(DateTime(2025, 12, 28, 20).AddDays(day));
        Rules();
    }

    // Clears a level of 40 numbers, pair by pair, and tells what was left behind and when.
    static std::string PlayLevel(int levelIndex, int numbersLeft = 40)
    {
        PlayerDataModule::Instance().DeleteCollectData("");
        ReachLevel(levelIndex);
        Rules().LoadLevel(5, 40, numbersLeft);
        std::string found;
        // Each pair takes two numbers, so a full level checks for a reward at 38, 36 and so on
        // down to 0. A result of "CatGift at 20" thus means after the tenth pair, and a second
        // reward in the same level would show up in the text.
        for (numbersLeft -= 2; numbersLeft >= 0; numbersLeft -= 2)
        {
            Rules().FindPair(2);
            if (const FindType reward = Rules().TryShowPairReward(); reward != FindType::None)
                found += Format("{0} at {1}", reward, numbersLeft);
        }
        return found;
    }

    static int CountRevives()
    {
        int count = 0;
        // The cap of 100 ends the loop should the daily limit ever fail to apply.
        for (; Rules().CheckCanVideoRevive() && count < 100; ++count)
            Rules().UseVideoRevive();
        return count;
    }
};
} // namespace

TEST_F(RewardPropControllerTest, TheSignInRunSurvivesOneMissedDayAndPaysEachDayOnce)
{
    // Each entry is a day and what it pays. Day 3 follows day 1 and still pays the third reward,
    // but day 11 follows day 8, two days were missed, and the run begins again at 40 coins. Going
    // back from day 3 to day 2 pays nothing.
    const std::pair<int, Goods> starts[] = {
        {0, {{Coin, 40}}}, {0, {}},           {1, {{Hammer, 1}}},
        {3, {{Coin, 50}}}, {2, {}},           {4, {{Undo, 1}}},
        {5, {{Boost, 1}}}, {6, {{Bomb, 1}}},  {7, {{Rocket, 1}, {Bomb, 1}, {Coin, 120}}},
        {7, {}},           {8, {{Coin, 40}}}, {11, {{Coin, 40}}},
    };
    for (const auto& [day, goods] : starts)
    {
        StartOnDay(day);
        EXPECT_EQ(Rules().SignIn(false, false), !goods.empty()) << day;
        EXPECT_EQ(TakeGains(), goods) << day;
        // Holds for starts that paid nothing too.
        EXPECT_TRUE(Rules().IsTodaySigned());
    }

    Clock::Skip(86400);
    EXPECT_FALSE(Rules().SignIn(false, false)) << "the day moves on only at a start";
}

TEST_F(RewardPropControllerTest, TheVideoAndThePassEachDoubleASignIn)
{
    StartOnDay(0);
    Rules().SignIn(false, true);
    EXPECT_EQ(TakeGains(), (Goods{{Coin, 80}}));

    StartOnDay(1);
    PlayerDataModule::Instance().SetTenPassGetPass();
    // With six days signed, the next sign-in pays the seventh reward of 1 rocket, 1 bomb and 120
    // coins. Doubled twice, that makes 4, 4 and 480.
    PlayerPrefsUtil::SetInt(RewardPropController::Const::DailySignInDays, 6);
    Rules().SignIn(true, true);
    EXPECT_EQ(TakeGains(), (Goods{{Rocket, 4}, {Bomb, 4}, {Coin, 480}}));
}

TEST_F(RewardPropControllerTest, FreeBoostersComeDailyForAWeekAndThenAfterADayAway)
{
    ReachLevel(14);
    std::vector<int> giftDays;
    for (int day : {0, 1, 1, 2, 6, 7, 8, 10, 11})
    {
        StartOnDay(day);
        if (!Rules().CanShowBoostReward())
            continue;
        Rules().ShowBoostReward();
        giftDays.push_back(day);
        // The comparison is exact, so the clock must not move between the gift and this line.
        EXPECT_EQ(PlayerDataModule::Instance().BoostFreeEndTime(), Clock::Now().AddMinutes(30));
    }
    // Day 0 is the first day and gives nothing, and the second start on day 1 comes too soon. Days
    // 7 and 8 are past the first week and follow a day of play, while day 10 comes after a day
    // away.
    EXPECT_EQ(giftDays, (std::vector{1, 2, 6, 10}));

    // Day 20 comes after a long absence, so from here the level and the subscription alone decide.
    StartOnDay(20);
    ReachLevel(13);
    EXPECT_FALSE(Rules().CanShowBoostReward());
    ReachLevel(14);
    EXPECT_TRUE(Rules().CanShowBoostReward());
    Buy(IAPManager::ADFreeSubscriptionID);
    EXPECT_FALSE(Rules().CanShowBoostReward());
}

TEST_F(RewardPropControllerTest, ALevelLeavesOneRewardWithinTheDailyLimits)
{
    SetRemoteValue(RemoteConfigDefine::config_video_cat_gift_level, "3");
    SetRemoteValue(RemoteConfigDefine::video_prop_num, "3");
    StartOnDay(0);
    EXPECT_EQ(PlayLevel(2), "");
    EXPECT_EQ(PlayLevel(3), "CatGift at 20");
    EXPECT_EQ(PlayLevel(4), "Egg at 20");
    // Resumed with 12 left, the first check comes at 10, too late for a reward. With 14 left it
    // comes at 12, just in time.
    EXPECT_EQ(PlayLevel(5, 12), "");
    EXPECT_EQ(PlayLevel(5, 14), "Egg at 12");
    EXPECT_EQ(PlayLevel(6), "CatGift at 20");
    // The day has now given two CatGifts and three Eggs, and level 12 gets nothing, even after a
    // restart on the same day.
    EXPECT_EQ(PlayLevel(9), "Egg at 20");
    StartOnDay(0);
    EXPECT_EQ(PlayLevel(12), "");
    StartOnDay(1);
    EXPECT_EQ(PlayLevel(12), "CatGift at 20");

    SetRemoteValue(RemoteConfigDefine::config_video_cat_gift_level, "0");
    EXPECT_EQ(PlayLevel(15), "Egg at 20");
    PlayerDataModule::Instance().SetUnlockedStageIndex(1);
    EXPECT_EQ(PlayLevel(0), "CatGift at 20");

    Rules().ClearLevelHistory();
    // A level without numbers must neither fail nor leave a reward.
    Rules().LoadLevel(0, 0, 0);
    EXPECT_EQ(Rules().TryShowPairReward(), FindType::None);
}

TEST_F(RewardPropControllerTest, AVideoPropFollowsAFailureOrAShopThatWasTooDear)
{
    ReachLevel(5);
    EXPECT_FALSE(Rules().TryShowFailureVideoProp());
    Rules().GameFailure();
    EXPECT_TRUE(Rules().TryShowFailureVideoProp());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((TopParameters().Holds<std::string, PropType>()));
    EXPECT_EQ(TopParameters()[0].As<std::string>(), "FailureVideoReward");

    UIManager::Instance().CloseAllUI();
    Rules().ClearLevelHistory();
    EXPECT_FALSE(Rules().TryShowFailureVideoProp());
    // At 160 coins the hammer brings up no video and the bomb does, so the price of a bomb must
    // lie above what the player holds.
    PlayerDataModule::Instance().SetPropNum(Coin, 160);
    Rules().TryShowCoinShopVideoProp(Hammer);
    EXPECT_EQ(TopDialog(), "");
    Rules().TryShowCoinShopVideoProp(Bomb);
    EXPECT_EQ(TopParameters()[1].As<PropType>(), Bomb);

    UIManager::Instance().CloseAllUI();
    Rules().ClearLevelHistory();
    // With this setting no video is offered, although the failure below would otherwise bring one.
    Settings::Set("is_pc", true);
    Rules().GameFailure();
    EXPECT_FALSE(Rules().TryShowFailureVideoProp());
    EXPECT_EQ(TopDialog(), "");
}

TEST_F(RewardPropControllerTest, PlayersWhoDoNotPayGetMoreVideoRevivesEachDay)
{
    StartOnDay(0);
    Buy("zq_coin_1");
    EXPECT_EQ(CountRevives(), 6);
    // Setting the clock back must not hand out a fresh set of revives.
    StartOnDay(-1);
    EXPECT_EQ(CountRevives(), 0);
    // Thirty days after the purchase the player no longer counts as paying, and the limit rises
    // from 6 to 9.
    StartOnDay(30);
    EXPECT_EQ(CountRevives(), 9);
}
