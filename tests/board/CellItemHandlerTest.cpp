/*
 * Touches one cell in the middle of the canvas and checks which of its callbacks answers. The
 * fixture's callbacks append a word to m_Told, and one returns m_Answer when a touch comes down,
 * so a case sets the answer, plays a gesture and compares the words. The log outlives a case, so
 * it is cleared before each gesture.
 */
#include "app/storage/PlayerDataModule.h"
#include "board/CellTest.h"
#include "engine/ui/Pointer.h"
#include "support/Gestures.h"

namespace
{
// A cell in the middle of the screen, and a board that only notes what it is told.
class CellItemHandlerTest : public CellTest
{
protected:
    CellItemHandlerTest()
    {
        // Appending also catches repeats: a touch that counted twice would read "taptap".
        const auto note = [this](const char* word) { return [this, word](CellData&) { m_Told += word; }; };
        const auto answer = [this](CellData&, bool isDown) { return isDown ? m_Answer : SwipeType::None; };
        m_View.Init(nullptr, {note("tap"), note("aim"), answer, note("sweep"), nullptr}, nullptr);
    }

    CellData m_Cell{{0, 0}, 4};
    CellItem& m_View = Show(m_Cell);
    SwipeType m_Answer = SwipeType::CanStart;
    std::string m_Told;
};
} // namespace

TEST_F(CellItemHandlerTest, ATouchIsATapASweepOrAScroll)
{
    // The limits lie between neighbouring rows: 40 to 42 units sideways, 60 to 62 upwards. Past
    // the upward one the touch is a scroll and tells nothing, even when held.
    const struct
    {
        const char* name;
        bool canDrag;
        SwipeType answer;
        Vec2 move;
        float heldSeconds;
        const char* told;
    } cases[] = {
        {"short", true, SwipeType::CanStart, {}, 0, "tap"},
        {"held", true, SwipeType::CanStart, {}, 0.2f, "sweep"},
        {"held without the setting", false, SwipeType::CanStart, {}, 0.2f, "tap"},
        {"held where no sweep can start", true, SwipeType::CantStart, {}, 0.2f, "tap"},
        {"took a pair as it came down", true, SwipeType::FindPair, {}, 0, ""},
        {"sideways", true, SwipeType::CanStart, {42, 0}, 0, "sweep"},
        {"not far enough sideways", true, SwipeType::CanStart, {40, 0}, 0, ""},
        {"upwards", true, SwipeType::CanStart, {0, 62}, 0.2f, ""},
        {"not far enough upwards", true, SwipeType::CanStart, {0, 60}, 0.2f, "sweep"},
    };
    for (const auto& [name, canDrag, answer, move, heldSeconds, told] : cases)
    {
        PlayerDataModule::Instance().SetDragState(canDrag);
        m_Answer = answer;
        m_Told.clear();
        // Off centre, so that moving 42 right or 62 up ends at (12, -30) or (-30, 32), still near
        // the middle.
        Gestures::Press({-30, -30});
        Gestures::MoveBy(move);
        RunSeconds(heldSeconds);
        Gestures::Release();
        RunSeconds(0.2f);
        EXPECT_EQ(m_Told, told) << name;
    }
}

TEST_F(CellItemHandlerTest, OnlyTheOuterColumnsReachIntoTheMargin)
{
    // x counts from the cell's middle. Outwards, 82 hits and 88 misses; towards a neighbour, 60
    // already misses.
    const struct
    {
        int column;
        float x;
        const char* told;
    } cases[] = {{0, -82, "tap"}, {0, -88, ""}, {0, 60, ""}, {8, 82, "tap"}, {8, -60, ""}, {4, 60, ""}};
    for (const auto& [column, x, told] : cases)
    {
        m_View.Init(column);
        m_Told.clear();
        Gestures::Tap(Vec2{x, 0});
        EXPECT_EQ(m_Told, told) << column << " at " << x;
    }
}

TEST_F(CellItemHandlerTest, ARecycledCellDropsItsTouchAndTakesNoMore)
{
    PlayerDataModule::Instance().SetDragState(true);
    CellData next({1, 0}, 5);
    Gestures::Press({});
    m_View.Recycle();
    EXPECT_EQ(Pointer::HitTest(Pointer::Position()), nullptr);
    // The touch is still down. The hold begun on the old cell must not turn into a sweep on this
    // one.
    m_View.Show(&next);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Told, "");
}
