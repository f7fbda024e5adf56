/*
 * Drives the player's stock of coins, props and timed rewards through grants and spending, and
 * reads the outcome from the player data, the stored preferences and the events sent. Rewards
 * enter through RewardUtils or directly through the player data, and both end in the same stored
 * numbers. The tests set the clock themselves, so that the end of a timed reward can be hit to the
 * second.
 */
#include "app/core/EventManager.h"
#include "app/definitions/GameDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/storage/RewardUtils.h"
#include "engine/core/Clock.h"
#include "support/SceneTest.h"

#include <set>

namespace
{
constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr auto Place = AnalyticPropCart::Shop;

// Both enums have a value called Ice, which the test of the collection counters relies on.
NAMED_ENUM(Weather, Ice, Rain);
NAMED_ENUM(Dessert, Cake, Ice);

struct PlayerEconomyTest : SceneTest
{
    // The base date makes small numbers usable as times: a grant at 1200 is stored as 1200.
    static void SetTimestamp(int seconds) { Clock::SetNow(DateTime(2023, 1, 1).AddSeconds(seconds)); }
    void Spend(PropType kind, int number) { m_Player.UseProp(kind, ResourceType::Spend, Place, number); }
    void Grant(RewardType kind, int count, bool isUpdateNum = true)
    {
        RewardUtils::AddProps(kind, count, ResourceType::Reward, Place, isUpdateNum);
    }

    PlayerDataModule& m_Player = PlayerDataModule::Instance();
    Owner m_Screen;
};
} // namespace

TEST_F(PlayerEconomyTest, SpendingCountsShortagesAndChecksNoBalance)
{
    // Spending goes through even below zero. Coins count a shortage once fewer than 160 are left,
    // so 160 adds none and 159 does. Hammers count one on reaching exactly 0 and not again at -1.
    // The kind 6 has no stock to change.
    const struct
    {
        PropType kind;
        int number, left, shortages;
    } steps[] = {
        {PropType::Coin, 40, 160, 0}, {PropType::Coin, 1, 159, 1}, {PropType::Coin, 200, -41, 2},
        {PropType::Hammer, 9, 2, 0},  {PropType::Hammer, 1, 1, 0}, {PropType::Hammer, 1, 0, 1},
        {PropType::Hammer, 1, -1, 1}, {PropType{6}, 1, 0, 0},
    };
    for (const auto& [kind, number, left, shortages] : steps)
    {
        Spend(kind, number);
        EXPECT_EQ(m_Player.GetPropNum(kind), left);
        EXPECT_EQ(PlayerPrefsUtil::GetInt("NotEnough" + EnumName(kind)), shortages) << left;
    }
}

TEST_F(PlayerEconomyTest, AGrantOnAStockThatDamageLeftBelowZeroStartsFromNothing)
{
    for (const PropType kind : {PropType::Coin, PropType::Hammer})
    {
        // The debt is dropped before the grant is added: -50 and 3 give 3, not -47.
        m_Player.SetPropNum(kind, -50);
        m_Player.AddProp(kind, 3, ResourceType::Reward, Place);
        EXPECT_EQ(m_Player.GetPropNum(kind), 3) << EnumName(kind);
    }
}

TEST_F(PlayerEconomyTest, ChangesAreAnnouncedUnlessTheCallerWillAnimateThem)
{
    std::string heard;
    EventManager::Instance().RegisterEvent(EventName::UI_EVENT_REFRESH_MONEY_NUM, &m_Screen, [&] { heard += 'c'; });
    EventManager::Instance().RegisterEvent(EventName::UpdateBoostUI, &m_Screen, [&] { heard += 'u'; });
    m_Player.AddUpdateNumEvent(PropType::Boost, &m_Screen, [&] { heard += 'b'; });

    Grant(RewardType::Coin, 5);
    Grant(RewardType::Coin, 5, false);
    Grant(RewardType::Boost, -5);
    Grant(RewardType::Boost, 1);
    Grant(RewardType::Boost, 1, false);
    Spend(PropType::Boost, 1);
    // Renewing the owner ends the registrations made in its name, so the last spend changes the
    // number but adds no letter.
    m_Screen.Renew();
    Spend(PropType::Boost, 1);
    EXPECT_EQ(heard, "cbuub");
    EXPECT_EQ(m_Player.CoinNum(), 210);
    EXPECT_EQ(m_Player.BoostNum(), 3);
}

TEST_F(PlayerEconomyTest, NothingOverflows)
{
    EXPECT_TRUE(m_Player.CheckIsEnough(PropType::Bomb, 1));
    EXPECT_FALSE(m_Player.CheckIsEnough(PropType::Bomb, MaxInt));
    // A total that starts at zero reaches the limit in the first round without passing it; the
    // second round is what would overflow.
    for (int i = 0; i < 2; ++i)
    {
        Grant(RewardType::Coin, MaxInt);
        Grant(RewardType::UndoLimit, MaxInt);
        m_Player.AddTotalScore(MaxInt);
        m_Player.AddStarNum(MaxInt);
    }
    for (const int total :
         {m_Player.CoinNum(), m_Player.GetUndoLimitSecond(), m_Player.GetTotalScore(), m_Player.GetStarNum()})
        EXPECT_EQ(total, MaxInt);
}

TEST_F(PlayerEconomyTest, TimeLeftIsCarriedIntoANewPeriod)
{
    // The first grant runs from 1000 to 1600. At 1200 it has 400 seconds left, which with 300 make
    // 700; at 1700 nothing is left and the new 300 stand alone.
    for (const auto& [secondGrantAt, seconds] : {std::pair{1200, 700}, {1700, 300}})
    {
        PlayerPrefsUtil::Clear();
        SetTimestamp(1000);
        Grant(RewardType::BombLimit, 600);
        SetTimestamp(secondGrantAt);
        Grant(RewardType::BombLimit, 300);
        EXPECT_EQ(PlayerPrefsUtil::GetInt("PropBombLimit"), seconds);
        EXPECT_EQ(PlayerPrefsUtil::GetInt("PropBombLimitTime"), secondGrantAt);
    }
}

TEST_F(PlayerEconomyTest, ATimedPropIsFreeOnceALevelUntilItsEndIsNoticed)
{
    SetTimestamp(1000);
    Grant(RewardType::RocketLimit, 100);
    m_Player.AddDoubleRewardLimit(100);
    m_Player.UseProp(LimitPropType::RocketLimit, ResourceType::Spend, Place);
    EXPECT_FALSE(m_Player.IsCanUseRocketLimit());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefsUtil::GetInt("PropRocketLimitUseNum_0_", -1), 0);
    m_Player.ResetArcadeGameLimitProp();

    SetTimestamp(1100);
    // The 100 seconds are over, yet the rocket stays usable until its remaining time is asked for.
    // That query notices the end and clears it, so the order of these three checks matters. The
    // double reward likewise lasts until the recalculation.
    EXPECT_TRUE(m_Player.IsCanUseRocketLimit());
    EXPECT_EQ(m_Player.GetRocketLimitSecond(), 0);
    EXPECT_FALSE(m_Player.IsCanUseRocketLimit());
    EXPECT_TRUE(m_Player.IsDoubleBuff());
    m_Player.RecalculatePropLimitTime();
    EXPECT_FALSE(m_Player.IsDoubleBuff());
}

TEST_F(PlayerEconomyTest, RowsOfNoGrantableKindGiveNothing)
{
    // DoubleLimit is among them because a double reward is started by AddDoubleRewardLimit, not by
    // a grant.
    for (const RewardType kind : {RewardType::DoubleLimit, RewardType{6}, RewardType{99}, RewardType{106}})
        Grant(kind, 50);
    EXPECT_EQ(m_Player.CoinNum(), 200);
    EXPECT_EQ(m_Player.GetBombLimitSecond(), 0);
    EXPECT_FALSE(m_Player.IsDoubleBuff());
}

TEST_F(PlayerEconomyTest, FreeBoostIsGrantedInMinutesAndExtends)
{
    SetTimestamp(0);
    Grant(RewardType::BoostLimit, 30);
    SetTimestamp(20 * 60);
    // At minute 20 the first grant has 10 minutes left, and 30 more carry the end to minute 60.
    // Second 3599 is still free, second 3600 no longer.
    Grant(RewardType::BoostLimit, 30);
    SetTimestamp(60 * 60 - 1);
    EXPECT_TRUE(m_Player.IsInFreeBoostTime());
    SetTimestamp(60 * 60);
    EXPECT_FALSE(m_Player.IsInFreeBoostTime());
}

TEST_F(PlayerEconomyTest, OnlyTestModeCanForceTheBooster)
{
    const auto kindsDrawn = [this] {
        std::set<BoostPropType> kinds;
        // If the five kinds are equally likely, the chance that 100 draws miss one is about one in
        // a billion.
        for (int i = 0; i < 100; ++i)
            kinds.insert(m_Player.RandomBoostPropType());
        return kinds.size();
    };
    GameDefine::SetDefaultBoostPropType(BoostPropType::Airplane);
    EXPECT_EQ(kindsDrawn(), 1u);
    GameDefine::SetIsTestMode(false);
    EXPECT_EQ(kindsDrawn(), 5u);
}

TEST_F(PlayerEconomyTest, EachShopGiftHasItsOwnInterval)
{
    const DateTime now(2025, 3, 10);
    // The free gift comes back after 86400 seconds, so 400 remain. The AD gift is ready again at
    // exactly 21600, with no second to spare.
    m_Player.ClaimShopGift(ShopFreeRewardType::Free, now.AddSeconds(-86000));
    m_Player.ClaimShopGift(ShopFreeRewardType::AD, now.AddSeconds(-21600));
    EXPECT_EQ(m_Player.GetShopGiftReadySeconds(ShopFreeRewardType::Free, now), 400);
    EXPECT_EQ(m_Player.GetShopGiftReadySeconds(ShopFreeRewardType::AD, now), 0);
}

TEST_F(PlayerEconomyTest, KindsOfOneNameShareACollectionCounter)
{
    m_Player.AddCollectionNum(Weather::Ice, 1);
    m_Player.AddCollectionNum(Dessert::Ice, 2);
    // The key is built from the value's name without its enum, so 1 and 2 add up to 3.
    EXPECT_EQ(PlayerPrefsUtil::GetInt("CollectionGoalType_Ice"), 3);
    EXPECT_EQ(m_Player.GetCollectionNum(Dessert::Cake), 0);
}
