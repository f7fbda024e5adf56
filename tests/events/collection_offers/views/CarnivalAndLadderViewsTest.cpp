/*
 * Plays the carnival and ladder views in a running game and checks what the player sees and what
 * is saved. Scripts given to Play drive the taps, waits and checks, while events raised directly
 * stand for collected numbers and finished purchases. The ladder tests first start at a chosen
 * time, as the date decides which ladder is open, and set a level before they open the dialog.
 */
#include "app/core/EventManager.h"
#include "app/ui/UIManager.h"
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "events/collection_offers/rules/ladders/OfferLadder.h"
#include "events/collection_offers/views/ladders/LadderDialog.h"
#include "events/collection_offers/views/ladders/ObjTreasureProp.h"
#include "home/rules/ProductData.h"
#include "support/GameTest.h"

namespace
{
using CarnivalViewsTest = GameTest;

TEST_F(CarnivalViewsTest, DamagedDigitsAndPayloadsAndAVanishedCellDoNoHarm)
{
    Play("include setup/past_level_15.play\ninclude setup/carnival_introduced.play\ndeal 5g 5g 2 3 4\nplay 0");
    Node& cell = World::Instance().Scene().AddChild("Cell");
    EventManager& events = EventManager::Instance();
    // The payload is empty, then lacks the cell, then has text in place of the number. Only the
    // last event is complete, and its cell is destroyed before the next Play, so whatever still
    // follows from it has to cope without the node.
    events.TriggerEvent(EventName::NumberCarnivalCollectNum);
    events.TriggerEvent(EventName::NumberCarnivalCollectNum, {7});
    events.TriggerEvent(EventName::NumberCarnivalCollectNum, {"7", &cell});
    events.TriggerEvent(EventName::NumberCarnivalCollectNum, {7, &cell, 0.2f});
    cell.DestroyNode();
    Play("set NumberCarnivalArcadeAmount int 41\nwait 1.6\nsee 41");
    Play("open Prefab/Dialog/NumberCarnivalDialog damaged\nsee 0/5");
}

TEST_F(CarnivalViewsTest, ThePanelsPlayButtonLeavesTheRewardListWhole)
{
    for (const char* size : {"540x960", "1200x1600"})
    {
        Play(Format("options --size {0}\ninclude setup/veteran.play\ninclude setup/carnival_introduced.play\n"
                    "open Prefab/Panel/NumberCarnivalPanel",
                    size));
        const Rect button = Screen::NodesNamed("NumberCarnivalPanel/m_PlayBtn").at(0)->CanvasBounds();
        const Rect list = Screen::NodesNamed("NumberCarnivalPanel/m_List").at(0)->CanvasBounds();
        EXPECT_FALSE(button.Overlaps(list)) << size;
        Play("restart");
    }
}

class LadderViewsTest : public GameTest
{
protected:
    void Start(const std::string& now) { Play("options --now " + now + "\ninclude setup/past_level_15.play\nwait 1"); }
    void Open() { Play("open Prefab/Dialog/EndlessTreasureDialog"); }
    void ReportPurchaseOfStep(int level)
    {
        // The result of ProductOf is dereferenced, so the level must be that of a paid row, such
        // as 3.
        EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_ENDLESS_PURCHASE_SUCCESS,
                                              *OfferLadder::ProductOf(m_Ladder.Table().RowOf(level)));
    }

    const OfferLadder& m_Ladder = OfferLadder::EndlessTreasure();
};

TEST_F(LadderViewsTest, APurchaseMovesOnlyTheOpenRowAndOnlyOnce)
{
    Start("2025-03-10T12:00:00");
    // Row 2 is open, so a purchase of row 3 changes nothing yet. The tap claims row 2, the next
    // report moves the level from 3 to 4, and the repeated one no longer matches the open row.
    m_Ladder.SetLevel(2);
    Open();
    ReportPurchaseOfStep(3);
    EXPECT_EQ(m_Ladder.Level(), 2);

    Play("tap Item_1/m_BtnPurcharse\nwait 2");
    ReportPurchaseOfStep(3);
    ReportPurchaseOfStep(3);
    EXPECT_EQ(m_Ladder.Level(), 4);
}

TEST_F(LadderViewsTest, ANewWeekOpensAtTheFirstStepAndAnEndedOneStaysUsable)
{
    Start("2025-03-16T23:59:50");
    m_Ladder.SetLevel(9);
    // 1209600 seconds are 14 days, which leads to the last seconds of the treasure's next week.
    // Level 9 is then out of date, and the wait of 12 seconds crosses midnight while the dialog is
    // open.
    Play("skip 1209600");
    Open();
    Play("see + 50\nwait 12\nsee Finished\ntap Item_1/m_BtnPurcharse\nwait 1\nexpect CurrentEndlessTreasureLevel 2");
}

TEST_F(LadderViewsTest, ADialogReopenedWhileTheOldOneClosesStillCountsAsShown)
{
    Start("2025-03-10T12:00:00");
    Open();
    Play("tap m_BtnClose\nwait 0.1");
    // The first dialog is still closing here, and the end of its closing must not clear the shown
    // flag that now belongs to the second.
    UIManager::Instance().ShowUI(UIPath::EndlessTreasureDialog);
    Play("wait 1\nexpect EndlessTreasureUIShow 1");
}

// A second tap closes the chest's bubble, and a tap while it closes is not taken.
TEST_F(LadderViewsTest, AChestTellsItsContentsUntilTappedAgain)
{
    Start("2025-03-17T12:00:00");
    OfferLadder::MidNightParty().SetLevel(18);
    Play(R"(open Prefab/Dialog/MidNightPartyDialog
            tap Item_1/m_BtnTreasure
            wait 0.5
            see x1
            tap Item_1/m_BtnTreasure
            wait 0.1
            tap Item_1/m_BtnTreasure
            wait 0.5
            absent ChestContents/m_RectContent
            tap Item_1/m_BtnTreasure
            wait 0.5
            see x1)");
}

TEST(LadderIconsTest, CoinsPileUpAndRewardsSpreadInRowsOfTwo)
{
    struct Pile
    {
        int coins, index;
        float ratio;
    };
    // A limit belongs to the pile above it: 3999 coins still give index 1 and 4000 give index 2.
    for (const Pile pile : {Pile{999, 0, 1}, {1000, 1, 0.85f}, {3999, 1, 0.85f}, {4000, 2, 0.85f}, {8000, 3, 0.75f}})
    {
        float ratio = 0;
        EXPECT_EQ(ObjTreasureProp::GetCoinSpr(pile.coins, ratio, 1000, 4000, 8000), pile.index) << pile.coins;
        EXPECT_EQ(ratio, pile.ratio) << pile.coins;
    }

    const std::vector<Vec2> four = {{-0.4f, 0.8f}, {0.4f, 0.8f}, {-0.4f, 0}, {0.4f, 0}};
    // Three rewards share one row with the first in the middle, whereas four fill two rows from
    // the top left.
    const std::vector<Vec2> three = {{0, 0}, {-0.4f, 0}, {0.4f, 0}};
    for (const std::vector<Vec2>& places : {four, three})
        for (int i = 0; i < std::ssize(places); ++i)
            EXPECT_EQ(LadderDialog::GetRewardPos(i, static_cast<int>(places.size())), places[i]);
}
} // namespace
