/*
 * Checks how the lines of a whole board collapse, scroll, come back on undo and are drawn only
 * near the view. A test loads a drawn board, plays takes, scrolls or undos on it, looks at moments
 * in between and then compares the settled board with the rules.
 */
#include "board/BoardTest.h"

#include "app/storage/PlayerPrefsUtil.h"

namespace
{
using CheckerBoardTest = BoardTest;

constexpr auto ScrollKey = "Normal10GameScrollPos";

float RowOf(int lineIndex)
{
    // Turns the layout round: row r lies at y = -(spacing + r * distance). A line on its way from
    // row 2 to row 1 gives a value in between, such as 1.5.
    const float y = BoardStage::Get().Board().GetLineItem(lineIndex)->AnchoredPosition().y;
    return (-y - LineItem::m_LineSpacing) / LineItem::m_CellDistance;
}

TEST_F(CheckerBoardTest, ALineVanishesBeforeTheRowsBelowItMoveUp)
{
    for (const int linesBelow : {1, 20})
    {
        Load("2 3g / 1 9 / " + Filler(linesBelow) + "4 4");
        Take({1, 0}, {1, 1});
        EXPECT_FALSE(Scroller().CanScroll());
        RunSeconds(0.45f);
        EXPECT_EQ(RowOf(2), 2);
        RunSeconds(0.2f);
        EXPECT_NEAR(RowOf(2), 1.5f, 0.45f);
        EXPECT_EQ(RowOf(0), 0);
        ExpectSettledAsModel(0.4f);
        EXPECT_TRUE(Scroller().CanScroll());
    }
}

TEST_F(CheckerBoardTest, OnlyTheRowsNearTheViewAreDrawn)
{
    Load(Filler(29) + "3g");
    ScrollTo(8);
    EXPECT_EQ(Board().GetShowIndex(), (LineRange{8, 17}));
    // Two lines beyond each end of the shown range are drawn too: 8 - 2 = 6 and 17 + 2 = 19.
    for (int line = 0; line < 32; ++line)
        EXPECT_EQ(Board().GetLineItem(line)->CheckIsShow(), line >= 6 && line <= 19) << line;

    // Pulled far down, it still shows its first row.
    ScrollTo(0);
    Gestures::Press(Gestures::CentreOf(View({0, 4})));
    Gestures::MoveBy({0, -1300}, 10);
    EXPECT_TRUE(Board().GetLineItem(0)->CheckIsShow());
}

TEST_F(CheckerBoardTest, UndoScrollsToALineThatIsOutOfSightAndBringsItBack)
{
    Load(Filler(5) + "1 9 / " + Filler(23) + "3g");
    Take({5, 0}, {5, 1});
    RunSeconds(1);
    ScrollTo(18);
    Stage().Undo();
    ExpectSettledAsModel();
    EXPECT_EQ(Scroller().GetShowIndex(), 3);
}

TEST_F(CheckerBoardTest, UndoShowsTheOldDigitsAtAnyMomentOfTheTake)
{
    // The first three lines are emptied by the take and collapse. The last keeps its 2 and stays,
    // so undo is tried with and without a collapse.
    for (const char* line : {"1 9", "1o 9", "1~ 9", "1g 9 2"})
    {
        for (const float seconds : {0.0f, 0.2f, 0.6f, 1.0f})
        {
            SCOPED_TRACE(std::string(line) + " after " + std::to_string(seconds));
            Load(std::string(line) + " / 4 4 3g");
            Take({0, 0}, {0, 1});
            RunSeconds(seconds);
            Stage().Undo();
            ExpectSettledAsModel();
        }
    }
}

TEST_F(CheckerBoardTest, TheScrollPositionIsKeptForTheLevelAndHeldToItsRows)
{
    Load(Filler(29) + "3g");
    Gestures::Wheel({}, -10);
    RunSeconds(1);
    const int top = Scroller().GetShowIndex();
    ASSERT_GT(top, 10);
    Board().GamePause(true);
    Stage().Restart();
    EXPECT_EQ(Scroller().GetShowIndex(), top);

    // Only twelve lines now, so the stored row, which was above 10, is held to 4.
    Load(Filler(11) + "3g 3g");
    EXPECT_EQ(Board().GetShowIndex().first, 4);
    ExpectSettledAsModel(0);

    EXPECT_TRUE(PlayerPrefsUtil::Exists(ScrollKey + std::string("_2")));
    Take({11, 0}, {11, 1});
    EXPECT_FALSE(PlayerPrefsUtil::Exists(ScrollKey + std::string("_2")));
}

TEST_F(CheckerBoardTest, TheMoonIsLostAtTheEdgeOfTheView)
{
    const auto& shown = Record(EventName::TENPASS_INIT_PURCHASE_ENTRANCE);
    const auto& lost = Record(EventName::TENPASS_PURCHASE_ENTRANCE);
    // The mark is put into the rules before the board is built from them, because the event for a
    // moon already there is sent during loading.
    Stage().Load([] {
        auto rules = DrawnBoard(Filler(4) + ". 3g / " + Filler(20) + "4").Start();
        rules->GetCellData({4, 0})->SetFindType(FindType::TenPass);
        return rules;
    });
    EXPECT_EQ(shown.at(0).ValueList[0].As<CellItem*>(), &View({4, 0}));

    ScrollTo(3);
    EXPECT_TRUE(lost.empty());
    ScrollTo(4);
    EXPECT_FALSE(lost.at(0).ValueList[1].As<bool>(true));
    ExpectSettledAsModel(0.5f);
}
} // namespace
