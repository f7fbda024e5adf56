/*
 * Plays taps, long presses, sweeps and swipes on small boards and checks which pairs are taken,
 * which cells stay selected and what is reported. By default a pair needs two taps. With the drag
 * state set in the player data, before the board is loaded, a pair is also taken when the finger
 * comes down on the second cell or passes over it.
 */
#include "board/BoardTest.h"

#include "engine/ui/Pointer.h"

namespace
{
using BoardInputTest = BoardTest;
using Cells = std::vector<CellPos>;

// Keeps the finger still long enough for a long press and leaves it down, so that the caller can
// go on to sweep. The caller has to release or cancel it.
void Hold(const CellItem& cell)
{
    Gestures::Press(Gestures::CentreOf(cell));
    Gestures::MoveBy({}, 10);
}

TEST_F(BoardInputTest, ATapSelectsMovesTheSelectionOrLeavesItAlone)
{
    // The second cell is tapped after the 1 at {0, 0}. The 9 at {0, 7} would match, but other
    // numbers lie between, so the selection moves there instead of taking a pair. Cells that
    // cannot be selected leave the 1 marked.
    const struct
    {
        const char* what;
        CellPos second;
        Cells marked;
    } cases[] = {
        {"the same cell", {0, 0}, {}},
        {"no partner", {0, 1}, {{0, 1}}},
        {"a partner out of sight", {0, 7}, {{0, 7}}},
        {"a taken number", {0, 2}, {{0, 0}}},
        {"a stone", {0, 3}, {{0, 0}}},
        {"a blank", {0, 4}, {{0, 0}}},
        {"an iced partner", {1, 0}, {{0, 0}}},
        {"an empty row", {4, 4}, {{0, 0}}},
    };
    for (const auto& [what, second, marked] : cases)
    {
        Load("1 2 . S _ 4 4 9 3 / 9i 3 3g");
        Take({0, 0}, second);
        EXPECT_EQ(Marked(), marked) << what;
        EXPECT_EQ(Reports().pairs, 0) << what;
    }
}

TEST_F(BoardInputTest, TwoTapsTakeAPairAndEveryReleaseSaves)
{
    Load("1 9 4 4 3g");
    Take({0, 0}, {0, 1});
    // This row holds no cells, so the tap changes nothing, but its release is the third one and
    // saves again.
    Tap({5, 5});

    EXPECT_EQ(Drawing(), ". . 4 4 3g");
    EXPECT_EQ(Marked(), Cells());
    EXPECT_EQ(Reports().score, 10);
    EXPECT_EQ(Reports().pairs, 1);
    EXPECT_EQ(Reports().saves, 3);
    EXPECT_EQ(PlayerDataModule::Instance().GetTotalPairNum(), 1);
    ExpectSettledAsModel();

    // A paused board ignores the taps altogether: no pair is taken, and the releases do not save.
    Board().GamePause(true);
    Take({0, 2}, {0, 3});
    EXPECT_EQ(Reports().pairs, 1);
    EXPECT_EQ(Reports().saves, 3);
}

TEST_F(BoardInputTest, WithDraggingOnAPairIsTakenAsTheFingerComesDown)
{
    PlayerDataModule::Instance().SetDragState(true);
    Load("1 9 4 4 3g");
    Tap({0, 0});
    // Only pressed so far, so the drawing below shows that the pair goes before the release. The
    // release itself must not select anything.
    Gestures::Press(Gestures::CentreOf(View({0, 1})));
    EXPECT_EQ(Drawing(), ". . 4 4 3g");
    Gestures::Release();
    EXPECT_EQ(Marked(), Cells());

    // A long press selects a cell, or lets go of the selected one.
    for (const Cells& marked : {Cells{{0, 2}}, Cells()})
    {
        Hold(View({0, 2}));
        Gestures::Release();
        EXPECT_EQ(Marked(), marked);
    }
}

TEST_F(BoardInputTest, OneSweepTakesSeveralPairsAndLeavesNothingMarked)
{
    PlayerDataModule::Instance().SetDragState(true);
    Load("1 9 4 4 2 3 5 6 3g / 7 7");
    Hold(View({0, 0}));
    EXPECT_FALSE(Scroller().CanScroll());
    // Moves from column 0 to column 6. The pairs 1 9 and 4 4 are taken on the way; 2, 3 and 5 form
    // no pair with their neighbours, so they stay marked until the release.
    Gestures::MoveBy({6 * Pitch, 0}, 30);
    EXPECT_EQ(Drawing(), ". . . . 2 3 5 6 3g / 7 7");
    EXPECT_EQ(Marked(), (Cells{{0, 4}, {0, 5}, {0, 6}}));

    Gestures::Release();
    EXPECT_EQ(Marked(), Cells());
    ExpectSettledAsModel();
    EXPECT_TRUE(Scroller().CanScroll());
}

TEST_F(BoardInputTest, ASidewaysSwipeTakesAPairAndAnUpwardOneScrolls)
{
    PlayerDataModule::Instance().SetDragState(true);
    Load(Filler(5) + "1 9 3g / " + Filler(14) + "2");
    Gestures::Press(Gestures::CentreOf(View({5, 0})) - Vec2{40, 0});
    // There is no long press before this move; its sideways direction alone makes it a sweep and
    // not a scroll.
    Gestures::MoveBy({1.4f * Pitch, 0}, 6);
    Gestures::Release();
    EXPECT_EQ(Reports().pairs, 1);

    RunSeconds(0.5f);
    Gestures::Drag(Gestures::CentreOf(View({8, 4})), {0, 5.5f * Pitch});
    EXPECT_GE(Scroller().GetShowIndex(), 4);
    EXPECT_EQ(Marked(), Cells());
    ExpectSettledAsModel();
}

TEST_F(BoardInputTest, ASweepThatAPauseInterruptsEnds)
{
    PlayerDataModule::Instance().SetDragState(true);
    Load("1 2 4 4 3g");
    Hold(View({0, 0}));
    Gestures::MoveBy({Pitch, 0}, 5);
    Board().GamePause(true);
    // The touch ends while the board is paused, without a release that could finish the sweep. The
    // selection and the scroll lock must be gone all the same once play goes on.
    Pointer::Cancel();
    RunFrames();
    Board().GamePause(false);

    EXPECT_EQ(Marked(), Cells());
    EXPECT_TRUE(Scroller().CanScroll());
}

TEST_F(BoardInputTest, AHintLastsUntilTheNextTake)
{
    Load("1 9 2 4g 4 3g");
    Board().ShowGuideHintAni();
    // The hint is expected on the two fours, one of which has grass, although 1 and 9 match as
    // well. Taking that other pair must clear it too.
    EXPECT_TRUE(View({0, 3}).IsHinted() && View({0, 4}).IsHinted());

    Take({0, 0}, {0, 1});
    EXPECT_FALSE(View({0, 3}).IsHinted() || View({0, 4}).IsHinted());
}
} // namespace
