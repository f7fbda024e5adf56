/*
 * Checks the dialogs that follow a purchase, the offer ladders they advance, and the bubble that
 * explains odds. The fixture holds a sample product and listens for the coin animation, the
 * flights of props and the ladder steps, each noted as a short text. Most tests open a dialog with
 * the product, let the scene run for half a second so that it settles, close it and compare the
 * texts or the ladder levels. The dialogs raise their events on closing, so a test has to close
 * them before it looks.
 */
#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "drive/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "home/rules/IAPManager.h"
#include "home/rules/ProductData.h"
#include "home/views/ProductUI.h"
#include "home/views/PropPsItem.h"
#include "home/views/ShowProbabilityUI.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{
// Also an Owner, so that it can hold its own event subscriptions.
class PurchaseDialogsTest : public SceneTest, public Owner
{
protected:
    PurchaseDialogsTest()
    {
        // Three kinds of goods, which give one coin animation and two flights of props.
        m_Product.m_CoinNum = 500;
        m_Product.m_BombNum = 2;
        m_Product.m_BoostNum = 1;
        EventManager& events = EventManager::Instance();
        events.RegisterEvent(EventName::UI_EVENT_COIN_ANIMATION, this, [this] { m_Heard.push_back("coins"); });
        events.RegisterEvent(EventName::IAP_EVENT_ENDLESS_PURCHASE_SUCCESS, this,
                             [this] { m_Heard.push_back("step"); });
        // Of the values sent along, the first is the kind of prop, the third the number and the
        // fourth whether it flies to the store instead of a prop button. Two bombs outside a level
        // read "2 Bomb to store".
        events.RegisterEvent(EventName::AddPropNumAni, this, [this](const EventInfo& info) {
            const AnyList& flight = info.ValueList;
            m_Heard.push_back(Format("{0} {1} to {2}", flight[2].As<int>(), flight[0].As<PropType>(),
                                     flight[3].As<bool>() ? "store" : "button"));
        });
    }

    // Opens the dialog on the product, closes it twice, and gives what that raised.
    std::vector<std::string> Claim(const char* path = UIPath::BundlePurchaseSuccessDialog)
    {
        UIBase* dialog = UIManager::Instance().ShowUI(path, {m_Product});
        RunSeconds(0.5f);
        dialog->CloseSelf();
        // The second close comes while the first is still under way and must not raise the events
        // again.
        dialog->CloseSelf();
        RunSeconds(0.5f);
        // Empties the list as it is returned, so each claim reports just its own events.
        return std::exchange(m_Heard, {});
    }

    ProductData m_Product;
    std::vector<std::string> m_Heard;
};
} // namespace

TEST_F(PurchaseDialogsTest, ABundleShowsACellForEachOfItsGoods)
{
    const UIBase* dialog = UIManager::Instance().ShowUI(UIPath::BundlePurchaseSuccessDialog, {m_Product});
    std::vector<Vec2> places;
    for (const PropPsItem* cell : dialog->Find("m_ItemContainer")->GetComponentsInChildren<PropPsItem>())
        places.push_back(cell->AnchoredPosition());
    // Three goods are set out as a row of one, centred, and a row of two placed 180 to either
    // side.
    EXPECT_THAT(places, ElementsAre(Vec2{0, -150}, Vec2{-180, 150}, Vec2{180, 150}));
}

TEST_F(PurchaseDialogsTest, WhatALayoutLacksIsLeftOutAndTheRestShown)
{
    m_Product.m_ID = "zq_coin_40";
    // A layout with a single coin sprite for a large pack and without the other parts a product
    // can fill. The count must still appear.
    Node& pack = *InstantiateText(R"(<Node class="ProductUI" m_CoinSprites="icons/coins_1">
                                       <Image name="m_PropImage"/><Text name="m_CountText"/></Node>)",
                                  nullptr);
    pack.GetComponent<ProductUI>()->ShowUI(m_Product);
    EXPECT_EQ(pack.Find("m_CountText")->GetComponent<Text>()->GetText(), "500");

    Node& cell = *InstantiateText(R"(<Node class="PropPsItem" m_PropSprites="icons/coins_1 icons/hammer">
                                       <Image name="m_PropImage"/><Text name="m_CountText"/></Node>)",
                                  nullptr);
    // The sprite list holds icons for two kinds and none for the rocket, so the picture is left
    // out but the number is set.
    cell.GetComponent<PropPsItem>()->Init(PropType::Rocket, 2);
    EXPECT_EQ(cell.Find("m_CountText")->GetComponent<Text>()->GetText(), "+2");

    // The row has a place for the percentage alone, with no icon and no count.
    Node& bubble = *InstantiateText(R"(<Node class="ShowProbabilityUI"><Node name="m_BubbleContent">
                                         <Node name="m_Box"><Node name="m_Rows"><Text name="Percent"/></Node></Node>
                                         <Node name="m_TailDown"/><Node name="m_TailUp"/></Node></Node>)",
                                    nullptr);
    bubble.GetComponent<ShowProbabilityUI>()->Show({{PropType::Coin, {40, 55}}, {PropType::Rocket, {60, 1}}}, {});
    // Finds the first row, which is the coins at 40 percent. The second number of each entry is
    // the amount won.
    EXPECT_EQ(bubble.Find("Percent")->GetComponent<Text>()->GetText(), "40%");
}

// The shop always passes the product, so these show nothing of one when they lack it, whatever their layouts start
// with, and closing them does nothing.
TEST_F(PurchaseDialogsTest, ASuccessDialogWithoutItsProductShowsNoGoodsAndRaisesNothing)
{
    constexpr const char* ShownGoods = "Samples/PurchaseSuccessShown";
    UIManager& dialogs = UIManager::Instance();
    // One round has no parameter at all and the other has one of the wrong type; both must be
    // treated as having no product.
    for (const AnyList& parameters : {AnyList(), AnyList{42}})
    {
        std::vector<const UIBase*> plain;
        for (const char* path : {UIPath::PurchaseSuccessDialog, ShownGoods})
            plain.push_back(dialogs.ShowUI(path, parameters));
        const UIBase* bundle = dialogs.ShowUI(UIPath::BundlePurchaseSuccessDialog, parameters);
        RunSeconds(0.5f);
        // These texts would claim that ads were removed or a subscription began, which nothing
        // here has bought.
        for (const char* term : {"purchase_ads_removed", "purchase_subscribed"})
            EXPECT_THAT(Screen::State(), Not(HasSubstr(Localization::Translate(term))));
        for (const UIBase* dialog : plain)
            EXPECT_FALSE(dialog->Find("m_ProductUI")->IsActive());
        EXPECT_THAT(bundle->Find("m_ItemContainer")->GetComponentsInChildren<PropPsItem>(), IsEmpty());

        for (const char* path : {UIPath::PurchaseSuccessDialog, ShownGoods, UIPath::BundlePurchaseSuccessDialog})
            dialogs.CloseUI(path);
        RunSeconds(0.5f);
        EXPECT_THAT(m_Heard, IsEmpty());
        // Both ladders still stand on their first level, so closing without a product did not
        // count as a step.
        EXPECT_EQ(std::pair(OfferLadder::EndlessTreasure().Level(), OfferLadder::MidNightParty().Level()),
                  std::pair(1, 1));
    }
}

TEST_F(PurchaseDialogsTest, OnlyConsumablesFlyAndDuringPlayToThePropButtons)
{
    // Outside a level the props fly to the store. The coins come first and have no flight of their
    // own.
    EXPECT_THAT(Claim(), ElementsAre("coins", "2 Bomb to store", "1 Boost to store"));
    // The plain dialog animates coins alone, although the product also holds bombs and a boost.
    EXPECT_THAT(Claim(UIPath::PurchaseSuccessDialog), ElementsAre("coins"));
    // From here the game counts as being played, where the prop buttons are on screen to fly to.
    GameManager::SetCurrentGameState(GameState::Start);
    EXPECT_THAT(Claim(), ElementsAre("coins", "2 Bomb to button", "1 Boost to button"));

    // The goods of the product stay as they were, so the type alone must silence both dialogs.
    m_Product.m_Type = ProductType::Subscription;
    EXPECT_THAT(Claim(), IsEmpty());
    EXPECT_THAT(Claim(UIPath::PurchaseSuccessDialog), IsEmpty());
}

TEST_F(PurchaseDialogsTest, ALadderStepAdvancesTheRunningLadderOnceUnlessThatIsOnScreen)
{
    m_Product.m_SaleType = SaleType::EndlessOffer;
    const auto levels = [] {
        return std::pair(OfferLadder::EndlessTreasure().Level(), OfferLadder::MidNightParty().Level());
    };
    // The ladders take turns by week, so one claim in each week moves each ladder from 1 to 2.
    // Claim closes its dialog twice, and a step counted twice would give 3.
    for (int week = 0; week < 2; ++week)
    {
        Claim();
        Clock::Skip(7 * 86400);
    }
    EXPECT_EQ(levels(), std::pair(2, 2));

    PlayerDataModule::Instance().SetEndlessTreasureUIShow(true);
    // With the ladder on screen the dialog raises just the step event and leaves the level and the
    // animations to the ladder itself.
    EXPECT_THAT(Claim(), ElementsAre("step"));
    EXPECT_EQ(levels(), std::pair(2, 2));
}

// The home screen and an open ladder ask the ladders at every turn of the week, which starts the new week's afresh.
TEST_F(PurchaseDialogsTest, ALadderStepBoughtAsItsWeekEndsMovesNoLadderOfTheNextWeek)
{
    const ProductData& step = *IAPManager::Instance().GetProductData("zq_offer_endless_3");
    const OfferLadder* ladders[] = {&OfferLadder::EndlessTreasure(), &OfferLadder::MidNightParty()};
    PlayerDataModule& player = PlayerDataModule::Instance();
    // GetRemain is called for its effect and not its result: asking at a given time is what starts
    // a new week's ladder.
    const auto askAt = [&](const char* localTime) {
        Clock::SetNow(DateTime::Parse(localTime).value());
        for (const OfferLadder* ladder : ladders)
            ladder->GetRemain(Clock::Now());
    };
    const auto levels = [&] { return std::pair(ladders[0]->Level(), ladders[1]->Level()); };
    // Counts each kind of prop and not just those in the step, so that a stray gain is noticed as
    // well.
    const auto stock = [&] {
        std::map<PropType, int> counts;
        for (const PropType kind : EnumValues<PropType>())
            counts[kind] = player.GetPropNum(kind);
        return counts;
    };
    // The ladders stand at 3 when the step is bought. A closing time in the same week moves the
    // running one to 4, and one in the next week finds the new ladder at 1 and must leave it
    // there.
    const struct
    {
        const char *bought, *closed;
        // The levels after closing, off the ladder's screen.
        int treasure, party;
        bool takesStep;
    } cases[] = {
        {"2023-12-31 23:59:50", "2024-01-01 00:00:05", 1, 3, false}, // two weeks of the treasure in a row
        {"2025-03-09 23:59:50", "2025-03-09 23:59:59", 3, 4, true},
        {"2025-03-23 23:59:50", "2025-03-24 00:00:05", 1, 3, false},
        {"2025-12-31 23:59:50", "2026-01-01 00:00:05", 4, 3, true},  // one week across the new year
        {"2040-12-31 23:59:50", "2041-01-01 00:00:05", 1, 3, false}, // the party's day alone, on the same Monday
    };
    for (const bool isOnScreen : {false, true})
    {
        player.SetEndlessTreasureUIShow(isOnScreen);
        for (const auto& [bought, closed, treasure, party, takesStep] : cases)
        {
            SCOPED_TRACE(Format("{0}{1}", bought, isOnScreen ? " on screen" : ""));
            // Turns both ladders off so that the one of this case's week starts afresh, whatever
            // the case before left behind.
            player.SetEndlessTreasureTurnOn(false);
            player.SetMidNightPartyTurnOn(false);
            askAt(bought);
            for (const OfferLadder* ladder : ladders)
                ladder->SetLevel(3);
            std::map<PropType, int> expected = stock();
            // Worked out before the purchase, as the goods are due whether or not a ladder still
            // takes the step.
            for (auto& [kind, count] : expected)
                count += step.Count(kind);

            IAPManager::Instance().PurchaseSuccess(step.m_ID);
            RunSeconds(0.5f);
            // The week may turn while the success dialog is open. The time is set and the ladders
            // asked before the dialog closes.
            askAt(closed);
            // Read after the turn of the week, which may itself have reset a ladder, so that any
            // later change comes from closing the dialog.
            const auto levelsBefore = levels();
            UIManager::Instance().CloseUI(UIPath::BundlePurchaseSuccessDialog);
            RunSeconds(0.5f);

            EXPECT_EQ(stock(), expected);
            // On screen, the ladder's rows take the step.
            EXPECT_EQ(levels(), isOnScreen ? levelsBefore : std::pair(treasure, party));
            // The comparison turns true into 1 and false into 0: one step event when the ladder is
            // on screen and the week has not ended, none otherwise. The list is emptied for the
            // next case.
            EXPECT_EQ(std::ranges::count(std::exchange(m_Heard, {}), "step"), isOnScreen && takesStep);
        }
    }
}

TEST_F(PurchaseDialogsTest, TheOddsBubbleStaysOnScreenAndIgnoresRequestsWhileItMoves)
{
    const ShowProbabilityUI::Odds odds = {{PropType::Coin, {40, 55}}, {PropType::Undo, {16.6f, 2}}};
    // The tip lies far toward a corner, where a bubble centred on it would reach beyond the edge.
    const UIBase* dialog = UIManager::Instance().ShowUI(UIPath::ProbabilityDialog, {odds, Vec2{2.5f, 4.5f}});
    ShowProbabilityUI& bubble = *dialog->GetComponentInChildren<ShowProbabilityUI>();
    // Comes while the bubble is still opening and must be ignored; otherwise it would close it, as
    // the same call does further down.
    bubble.Show(odds, {});
    RunSeconds(0.5f);

    EXPECT_TRUE(bubble.IsShow());
    EXPECT_THAT(Screen::State(), testing::HasSubstr(R"("40%","x2","16.6%"])"));
    const Rect box = bubble.Find("m_Box")->CanvasBounds();
    // The upper end of the box is the one that the position pushes toward the edge.
    EXPECT_TRUE(World::Instance().Root().LocalRect().Contains(box.max));

    // The bubble is at rest now, so the same request hides it.
    bubble.Show(odds, {});
    RunSeconds(0.5f);
    EXPECT_FALSE(bubble.Find("m_Box")->IsActive());
}

// So that it covers what it explains and not the title of the dialog above.
TEST_F(PurchaseDialogsTest, TheOddsBubbleOpensTowardTheMiddleOfTheScreen)
{
    const ShowProbabilityUI::Odds odds = {{PropType::Coin, {40, 55}}, {PropType::Undo, {16.6f, 2}}};
    // One tip above the middle and one below. At 2 the bubble hangs below its tip and at -2 it
    // stands above it.
    for (const float y : {2.f, -2.f})
    {
        const UIBase* dialog = UIManager::Instance().ShowUI(UIPath::ProbabilityDialog, {odds, Vec2{0, y}});
        RunSeconds(0.5f);
        // Its tail points up at the tip when it hangs below.
        EXPECT_EQ(y > 0, dialog->Find("m_TailUp")->IsActive()) << y;
        // Closed between rounds so that the second bubble opens from the start instead of being
        // taken for a request to hide.
        UIManager::Instance().CloseUI(UIPath::ProbabilityDialog);
        RunSeconds(0.5f);
    }
}
