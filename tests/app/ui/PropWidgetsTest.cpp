/*
 * Plays with the widgets that show coins, props, rewards and time limits, all taken from one
 * gallery layout. The tests set balances in the PlayerDataModule singleton and raise events
 * through EventManager or call a widget directly; after that they let time pass and read texts,
 * badges and the number of flying icons. Stock and display are separate: changing a balance does
 * not by itself refresh a counter, which is why an event or a flight follows.
 */
#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/DoubleRewardObj.h"
#include "app/ui/LimitPropObj.h"
#include "app/ui/MoneyButton.h"
#include "app/ui/PropButton.h"
#include "app/ui/PropFlight.h"
#include "app/ui/PropRewardAni.h"
#include "app/ui/RewardView.h"
#include "app/ui/UIManager.h"
#include "drive/Screen.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace
{
// The gallery of the pieces, with blanks in place of the dialogs and the scene that they lead to.
class PropWidgetsTest : public SceneTest, public Owner
{
protected:
    PropWidgetsTest()
    {
        for (const char* path : {UIPath::CoinShopDialog, UIPath::ShopPanel, "Scenes/ArcadeGame"})
            Files::Write(Format("{0}/layouts/{1}.xml", m_Content.Path(), path), R"(<Dialog class="UIBase"/>)");
        Resources::AddFolder(m_Content.Path());
        // Persistent, because some tests load the ArcadeGame scene and still need the gallery
        // afterwards.
        Instantiate("Kit/Props", nullptr)->MakePersistent();
        RunFrames();
    }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static EventManager& Events() { return EventManager::Instance(); }
    // Searches from the root of the world, so it finds gallery pieces and popups alike, whichever
    // scene they belong to.
    static Node& Part(std::string_view path) { return *World::Instance().Root().Find(path); }
    static std::string TextOf(std::string_view path) { return Part(path).GetComponentInChildren<Text>()->GetText(); }

    PropButton& Bound(PropType kind)
    {
        PropButton& button = *Part(EnumName(kind)).GetComponent<PropButton>();
        // The first callback decides whether the prop may be used now, the second is told of each
        // use. Tests steer the one through m_MayUse and count the other in m_Uses.
        button.AddListener(
            this, kind, [this] { return m_MayUse; }, [this] { ++m_Uses; });
        return button;
    }

    static void Click(const PropButton& button)
    {
        // Raises the click directly, so the position of the button on the screen does not matter.
        button.GetComponentInChildren<Button>()->m_Clicked.Raise();
        RunSeconds(0.4f);
    }

    static std::string BadgesOf(const PropButton& button)
    {
        std::string shown;
        for (const char* badge : {"m_LimitObj", "m_NumObj", "m_AddObj", "m_PriceObj"})
            shown += button.Find(badge)->IsActive() ? badge : "";
        return shown;
    }

    TempFolder m_Content;
    bool m_MayUse = true;
    int m_Uses = 0;
};
} // namespace

TEST_F(PropWidgetsTest, TheCoinCounterCountsUpOnlyALargeRise)
{
    const struct
    {
        const char* shown;
        // From 100, a rise of 21 counts up and a rise of 20 is shown at once. So are a fall and
        // any change from a text that is not a plain number, such as "1k".
        int coins;
        bool counts;
    } cases[] = {{"100", 121, true}, {"100", 120, false}, {"120", 100, false}, {"", 500, false}, {"1k", 500, false}};
    for (const auto& [shown, coins, counts] : cases)
    {
        Part("CoinText").GetComponent<Text>()->SetText(shown);
        Player().SetPropNum(PropType::Coin, coins);
        Events().TriggerEvent(EventName::UI_EVENT_REFRESH_MONEY_NUM);
        RunSeconds(0.3f);
        // After 0.3 seconds a running count is still short of the balance; 0.8 seconds later it
        // must have arrived.
        EXPECT_EQ(TextOf("CoinText") != Strings::ToString(coins), counts) << shown;
        RunSeconds(0.8f);
        EXPECT_EQ(TextOf("CoinText"), Strings::ToString(coins));
    }
}

TEST_F(PropWidgetsTest, ABalanceThatDamageLeftBelowZeroShowsAsNoCoins)
{
    Player().SetPropNum(PropType::Coin, -50);
    Events().TriggerEvent(EventName::UI_EVENT_REFRESH_MONEY_NUM);
    RunSeconds(1.2f);
    EXPECT_EQ(TextOf("CoinText"), "0");
}

TEST_F(PropWidgetsTest, CoinsFlyInBeforeTheCountRisesUnlessTheCounterIsHidden)
{
    Player().SetPropNum(PropType::Coin, 900);
    Events().TriggerEvent(EventName::UI_EVENT_COIN_ANIMATION);
    RunSeconds(0.5f);
    // A win of hundreds of coins is shown by only eight icons.
    EXPECT_EQ(Part("m_CoinCollectParent").ChildCount(), 8);
    // The counter keeps its old number while the coins are on their way.
    EXPECT_EQ(TextOf("CoinText"), "200");
    RunSeconds(2);
    EXPECT_EQ(Part("m_CoinCollectParent").ChildCount(), 0);
    EXPECT_EQ(TextOf("CoinText"), "900");

    // Hidden in mid-flight, it leaves no coin hanging.
    Events().TriggerEvent(EventName::UI_EVENT_COIN_ANIMATION);
    // Hides the counter while its coins are in the air.
    Events().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, false);
    Player().SetPropNum(PropType::Coin, 950);
    Events().TriggerEvent(EventName::UI_EVENT_COIN_ANIMATION);
    // With the counter hidden there is no flight to wait for, so the new balance is written at
    // once.
    EXPECT_EQ(TextOf("CoinText"), "950");
    Events().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, true);
    RunFrames();
    EXPECT_EQ(Part("m_CoinCollectParent").ChildCount(), 0);
}

TEST_F(PropWidgetsTest, InALevelPropsFlyToTheirOwnButtonUnlessSentToTheStore)
{
    SceneController::Instance().LoadScene(GameScene::ArcadeGame);
    Bound(PropType::Hammer);
    RunFrames(2);
    const struct
    {
        PropType kind;
        int count;
        bool isToStore;
        // The two columns count the icons under the coin counter and under the Hammer button.
        // Boost has no bound button here, so it flies to the counter, and 20 hammers for the store
        // are again shown as eight icons. Coins sent through this event and a count of 0 start no
        // flight.
        int atCounter, atHammer;
    } cases[] = {{PropType::Hammer, 3, false, 0, 3},
                 {PropType::Hammer, 20, true, 8, 0},
                 {PropType::Boost, 2, false, 2, 0},
                 {PropType::Coin, 5, true, 0, 0},
                 {PropType::Hammer, 0, false, 0, 0}};
    for (const auto& [kind, count, isToStore, atCounter, atHammer] : cases)
    {
        Events().TriggerEvent(EventName::AddPropNumAni, {kind, Vec2{}, count, isToStore});
        EXPECT_EQ(Part("m_CoinCollectParent").ChildCount(), atCounter) << EnumName(kind) << count;
        EXPECT_EQ(Part("Hammer/m_FlyParent").ChildCount(), atHammer) << EnumName(kind) << count;
        // Lets the flight end, so the next row does not count its icons.
        RunSeconds(2);
    }

    // The stock already includes the 20 hammers in flight. Until they land, the button shows 23 -
    // 20 = 3, and the full number appears between 1.6 and 1.7 seconds after the start.
    Player().SetPropNum(PropType::Hammer, 23);
    Events().TriggerEvent(EventName::AddPropNumAni, {PropType::Hammer, Vec2{}, 20, false});
    RunSeconds(1.6f);
    EXPECT_EQ(TextOf("Hammer/m_CountText"), "3");
    RunSeconds(0.1f);
    EXPECT_EQ(TextOf("Hammer/m_CountText"), "23");
}

TEST_F(PropWidgetsTest, WonCoinsFlyToTheCounterAndWonPropsToTheirButtonWhileALevelIsInPlay)
{
    SceneController::Instance().LoadScene(GameScene::ArcadeGame);
    Bound(PropType::Hammer);
    RunFrames(2);
    Player().SetPropNum(PropType::Coin, 900);
    // Coins go to the counter even though the last argument is false, because that argument
    // matters only for props with a button of their own.
    PropFlight::Send(PropType::Coin, Vec2{}, 700, false);
    EXPECT_EQ(Part("m_CoinCollectParent").ChildCount(), 8);
    EXPECT_EQ(Part("Hammer/m_FlyParent").ChildCount(), 0);
    RunSeconds(2);
    PropFlight::Send(PropType::Hammer, Vec2{}, 3, false);
    EXPECT_EQ(Part("m_CoinCollectParent").ChildCount(), 0);
    EXPECT_EQ(Part("Hammer/m_FlyParent").ChildCount(), 3);

    const struct
    {
        GameState state;
        // Props go to the store before a level starts and after it is won. A paused or failed
        // level still counts as in play, so there they go to the button.
        bool isToStore;
    } cases[] = {{GameState::Ready, true},
                 {GameState::Start, false},
                 {GameState::Pause, false},
                 {GameState::Complete, true},
                 {GameState::Failure, false}};
    for (const auto& [state, isToStore] : cases)
    {
        GameManager::SetCurrentGameState(state);
        EXPECT_EQ(PropFlight::IsToStoreNow(), isToStore) << EnumName(state);
    }
}

TEST_F(PropWidgetsTest, APropButtonSpendsTheFreeUseThenTheStockThenLeadsToTheShop)
{
    Player().SetPropNum(PropType::Hammer, 1);
    Player().AddProp(LimitPropType::HammerLimit, 600, "Reward", "Test");
    PropButton& hammer = Bound(PropType::Hammer);
    // The first round uses up the free use and the second the one hammer in stock, so the badge
    // changes from round to round.
    for (const char* badge : {"m_LimitObj", "m_NumObj"})
    {
        EXPECT_EQ(BadgesOf(hammer), badge);
        Click(hammer);
        // A use that was called off costs nothing: the free use or the hammer is still there for
        // the next line but one.
        hammer.UseDone(false);
        EXPECT_EQ(Player().HammerNum(), 1);
        hammer.UseDone(true);
    }
    EXPECT_EQ(BadgesOf(hammer), "m_AddObj");
    // With nothing left, finishing a use must not take the stock below zero.
    hammer.UseDone(true);
    EXPECT_EQ(Player().HammerNum(), 0);

    m_MayUse = false;
    // The permission is asked for before the shop is offered, so a refused click opens nothing.
    Click(hammer);
    EXPECT_FALSE(UIManager::Instance().IsOpenDailogOrPanel());
    m_MayUse = true;
    Click(hammer);
    EXPECT_TRUE(UIManager::Instance().GetUI(UIPath::CoinShopDialog));
    // Only the two clicks in the loop were uses; the one that led to the shop does not count.
    EXPECT_EQ(m_Uses, 2);
    hammer.SetEnable(false);
    EXPECT_EQ(BadgesOf(hammer), "");
}

TEST_F(PropWidgetsTest, APropButtonThatSellsTakesThePriceWhileTheCoinsLast)
{
    Player().SetPropNum(PropType::Bomb, 0);
    Player().SetPropNum(PropType::Coin, 250);
    PropButton& bomb = Bound(PropType::Bomb);
    EXPECT_EQ(BadgesOf(bomb), "m_PriceObj");
    // The first use costs 200 and leaves 50 of the 250 coins. That is too little for the second,
    // which opens the shop and changes neither the coins nor the number of uses, even though
    // UseDone follows. The bomb bought is used up at once, so the stock stays at 0.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Click(bomb);
        bomb.UseDone(true);
        EXPECT_EQ(std::tuple(m_Uses, Player().CoinNum(), Player().BombNum()), std::tuple(1, 50, 0));
    }
    EXPECT_TRUE(UIManager::Instance().GetUI(UIPath::ShopPanel));
}

TEST_F(PropWidgetsTest, ThePopupShowsItsRewardAndIsGoneAfterItsRise)
{
    const struct
    {
        RewardType type;
        int amount;
        // Limits are given in minutes: 59 reads "59m", and 119 is cut down to whole hours, "1h". A
        // type that the popup does not know, here 7, is shown as coins.
        const char *icon, *part, *label;
    } cases[] = {{RewardType::Coin, 50, "icons/coin", "m_TxtNum", "+50"},
                 {RewardType::BombLimit, 59, "icons/bomb", "m_LimitObj", "59m"},
                 {RewardType::DoubleLimit, 119, "icons/double_reward", "m_LimitObj", "1h"},
                 {static_cast<RewardType>(7), 2, "icons/coin", "m_TxtNum", "+2"}};
    for (const auto& [type, amount, icon, part, label] : cases)
    {
        bool isDone = false;
        PropRewardAni::Pop(nullptr, {}, type, amount, {this, [&] { isDone = true; }});
        // The rise ends between 1.3 and 1.5 seconds, so the first checks see the popup in place
        // and the last ones find it gone and the callback run.
        RunSeconds(1.3f);
        EXPECT_EQ(Part("PropRewardAni/m_ImgProp").GetComponent<Image>()->GetSprite().Name(), icon);
        const std::string path = std::string("PropRewardAni/") + part;
        EXPECT_TRUE(Part(path).IsActive());
        EXPECT_EQ(TextOf(path), label);
        EXPECT_FALSE(isDone);
        RunSeconds(0.2f);
        EXPECT_TRUE(isDone);
        EXPECT_FALSE(Scene().Find("PropRewardAni"));
    }
}

TEST_F(PropWidgetsTest, ARewardTileTellsCountsFromDurations)
{
    RewardView& tile = *Part("Tile").GetComponent<RewardView>();
    tile.Show(PropType::Undo, 3);
    EXPECT_EQ(TextOf("Tile/Label"), "x3");
    // The unit has to be given because this amount is in seconds: 1800 / 60 is 30 minutes.
    tile.Show({RewardType::RocketLimit, 1800}, RewardView::TimeUnit::Seconds);
    EXPECT_EQ(TextOf("Tile/Label"), "30m");
    EXPECT_EQ(Part("Tile/Icon").GetComponent<Image>()->GetSprite().Name(), "icons/rocket_limit");
}

TEST_F(PropWidgetsTest, ARestartedCountdownRunsOneChain)
{
    CountdownLabel& label = *Part("Countdown").GetComponent<CountdownLabel>();
    int seconds = 0;
    int ends = 0;
    for (int restart = 0; restart < 3; ++restart)
    {
        seconds = 4;
        // Each new run must end the one before it. All three share the same counter, so a chain
        // left over would take extra seconds off it and call the end again.
        label.Run(
            this, [&] { return --seconds; }, CountdownLabel::MinutesSeconds, [&] { ++ends; });
    }
    RunSeconds(1.5f);
    // The count is taken once at the start, from 4 to 3, and once after a second, to 2.
    EXPECT_EQ(TextOf("Countdown"), "00:02");
    RunSeconds(4);
    // The countdown stops at 0, though more time has passed, and reports its end once.
    EXPECT_EQ(std::pair(seconds, ends), std::pair(0, 1));

    // Minutes do not turn into hours: 6000 / 60 is 100.
    EXPECT_EQ(CountdownLabel::MinutesSeconds(6000), "100:00");
    EXPECT_EQ(CountdownLabel::DaysOrClock(86399), "23:59:59");
    // From one day on the clock gives way to days and hours: 129600 is 86400 plus 43200, or twelve
    // hours. One second short of a day, as above, still shows the clock.
    EXPECT_EQ(CountdownLabel::DaysOrClock(129600), "1d 12h");
}

TEST_F(PropWidgetsTest, TimedBadgesHideWhenTheirTimeIsUp)
{
    int ends = 0;
    Events().RegisterEvent(EventName::PropLimitCountDownOver, this, [&] { ++ends; });
    Player().AddLimit(LimitPropType::UndoLimit, 3);
    Player().AddLimit(LimitPropType::DoubleLimit, 3);
    LimitPropObj& badge = *Part("Limit").GetComponent<LimitPropObj>();
    badge.Show(LimitPropType::UndoLimit);
    badge.PlayCountDown();
    // Started twice on purpose: a second countdown must not raise the end event a second time.
    badge.PlayCountDown();
    Part("Double").GetComponent<DoubleRewardObj>()->OnShow();
    EXPECT_EQ(TextOf("m_TxtPropTime"), "00:03");
    EXPECT_TRUE(Part("Double/m_Badge").IsActive());

    RunSeconds(5);
    // Two limits have run out by now, but only the badge's countdown raises this event.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(badge.IsActive());
    EXPECT_FALSE(Part("Double/m_Badge").IsActive());
}
