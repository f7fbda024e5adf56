/*
 * Checks when two cells of a drawn board count as linked, and in what order and grade the rules
 * find such links. Each test draws a board with Start, questions the rules it returns and compares
 * the answers with positions worked out by hand. No cell is taken here, so the rules are asked
 * about each board just as drawn.
 */
#include "support/PuzzleTest.h"

using PairGeometry = PuzzleTest;

// In every board the two cells are the 3 and the 7.
TEST_F(PairGeometry, OnlyBlockersStandBetweenTwoCells)
{
    // Taken cells, gaps and prop cells such as 5A let a link through; a number, iced or not, a
    // stone and a body stop it. Cleared lines count for nothing: in "1 3 1 / . . . / 7 1 1" the 7
    // is one line down and one column left, hence diagonal.
    const struct
    {
        const char* board;
        CellPos a, b;
        bool near;
    } cases[] = {
        {"1 3 . _ 7 2", {0, 1}, {0, 4}, true},
        {"1 3 . 5A 7 2", {0, 1}, {0, 4}, true},
        {"1 3 . 5 7 2", {0, 1}, {0, 4}, false},
        {"1 3 . 5i 7 2", {0, 1}, {0, 4}, false},
        {"1 3 . S 7 2", {0, 1}, {0, 4}, false},
        {"1 3 . Y2 7 2", {0, 1}, {0, 4}, false},
        {"1 3i 7 2", {0, 1}, {0, 2}, false},
        {"1 3 7w 2", {0, 1}, {0, 2}, false},
        // Columns
        {"1 3 1 / 1 . 1 / 1 7 1", {0, 1}, {2, 1}, true},
        {"1 3 1 / 1 .w 1 / 1 7 1", {0, 1}, {2, 1}, false},
        // Diagonals, which close up over cleared lines
        {"1 3 1 / 1 1 . 1 / 1 1 1 7 1", {0, 1}, {2, 3}, true},
        {"1 3 1 / 1 1 1 1 / 1 1 1 7 1", {0, 1}, {2, 3}, false},
        {"1 3 1 / . . . / 7 1 1", {0, 1}, {2, 0}, true},
        {"1 3 1 / . . . / 1 1 1 7 1", {0, 1}, {2, 3}, false},
        // The reading order, and its ring
        {"1 1 1 1 3 . / . 7 1", {0, 4}, {1, 1}, true},
        {"1 1 1 1 3 1 / . 7 1", {0, 4}, {1, 1}, false},
        {". 3 1 / 1 1 1 1 7 5R", {0, 1}, {1, 4}, true},
        {"S 3 1 / 1 1 1 1 7", {0, 1}, {1, 4}, false},
    };
    for (const auto& [board, a, b, near] : cases)
    {
        const History& rules = Start(board);
        EXPECT_EQ(rules.CheckIsNear(&Cell(a), &Cell(b)), near) << board;
        EXPECT_EQ(rules.CheckIsNear(&Cell(b), &Cell(a)), near) << board;
        // No other number on these boards equals 3 or makes ten with it, so the search has to
        // return b or nothing.
        EXPECT_EQ(rules.CheckCellDataPair(Cell(a)), near ? &Cell(b) : nullptr) << board;
    }
}

TEST_F(PairGeometry, ACellSeesTheRingThenItsColumnThenItsDiagonals)
{
    const History& rules = Start("1 2 3 / 4 5 6 / 7 8i 9");
    // The iced 8 straight below is absent from the list, which leaves seven of the eight
    // neighbours.
    EXPECT_EQ(PositionsOf(rules.GetAroundList(Cell({1, 1}), true, true)),
              (Positions{{1, 0}, {1, 2}, {0, 1}, {0, 0}, {0, 2}, {2, 0}, {2, 2}}));
}

TEST_F(PairGeometry, EachGradeOfLinkAddsOneRelation)
{
    // Stones fill the rest of each board, so the pair has a single relation. The grades are
    // cumulative: what one grade finds, each higher one must find too.
    const struct
    {
        const char* board;
        CellPos a, b;
        LinkType first;
    } cases[] = {
        {"S 3 7 S", {0, 1}, {0, 2}, LinkType::NearHorizontal},
        {"S 3 S / S 7 S", {0, 1}, {1, 1}, LinkType::NearVertical},
        {"S 3 S / S S 7 S", {0, 1}, {1, 2}, LinkType::NearFreedom},
        {"S 3 . 7 S", {0, 1}, {0, 3}, LinkType::LinkHorizontal},
        {"S 3 S / S . S / S 7 S", {0, 1}, {2, 1}, LinkType::LinkFreedom},
        {"S S S 3 / 7 S", {0, 3}, {1, 0}, LinkType::BridgeStepLine},
        {"3 S / S S S 7", {0, 0}, {1, 3}, LinkType::Freedom},
    };
    for (const auto& [board, a, b, first] : cases)
    {
        const History& rules = Start(board);
        for (int grade = 0; grade <= static_cast<int>(LinkType::Freedom); ++grade)
        {
            const LinkType link = static_cast<LinkType>(grade);
            EXPECT_EQ(rules.CheckIsNear(&Cell(a), &Cell(b), link), link >= first) << board << " at " << grade;
            EXPECT_EQ(rules.TryFindCellPair(link, MergeType::AndForTen).has_value(), link >= first) << board;
        }
    }
    // 3 and 7 make ten but are not equal, so the merge type alone rules them out.
    EXPECT_FALSE(Start("S 3 7 S").TryFindCellPair(LinkType::LinkFreedom, MergeType::Equal));
}

TEST_F(PairGeometry, ShowIndexesSkipClearedLinesAndRunOnBelowTheBoard)
{
    const History& rules = Start(". / 1 / . / 2");
    const int showIndexes[] = {-1, -1, 0, 0, 1, 2, 3};
    const int lineIndexes[] = {-1, 1, 3, 4, 5, 6, 7};
    for (int index = -1; index <= 5; ++index)
    {
        EXPECT_EQ(rules.GetLineShowIndex(index), showIndexes[index + 1]) << index;
        EXPECT_EQ(rules.GetShowLineDataIndex(index), lineIndexes[index + 1]) << index;
    }
}
