/*
 * Checks how fire flies are caught, move on and affect the cells around them. Boards are drawn as
 * text, with a mark behind the number for what sits on it, such as * for a common fly. StartWith
 * also sets how many flies of a kind the level has, and Take removes a pair and may be given the
 * lines in view. Landing places are random, so a test either leaves one possible cell or repeats
 * the landing.
 */
#include "support/PuzzleTest.h"

#include <set>

namespace
{
class FireFlies : public PuzzleTest
{
protected:
    void StartWith(FireFlyType kind, int count, std::string_view board)
    {
        // Replaces the count for this kind just before the rules are set up, so it may exceed the
        // flies drawn on the board.
        Start(board, [&](ArcadeLevel& level) { level.fireFlyDic[kind] = count; });
    }
};
} // namespace

TEST_F(FireFlies, TheNextOneLandsInViewAndTheLastOneEndsTheLevel)
{
    StartWith(FireFlyType::Common, 2, "3* 7 1 / 1 1 1 1");
    EXPECT_TRUE(Take({0, 0}, {0, 1}, {0, 0}).hasCollect);
    EXPECT_EQ(Board(), ". . 1* / 1 1 1 1");

    Restore();
    Take({0, 2}, {1, 2});
    EXPECT_EQ(Board(), "1 1 . 1");
    // The level is complete although numbers are left, as catching the flies is its only goal.
    EXPECT_TRUE(m_Rules->CheckGameComplete());
}

TEST_F(FireFlies, OneThatLandsOnAFlipCellOfTheSameTakeIsNotCaughtAgain)
{
    StartWith(FireFlyType::Common, 3, "3* 7~");
    Take({0, 0}, {0, 1});
    // The flip cell stays with a new number and is the only place left for the next fly. The count
    // must fall by one, from 3 to 2, and not by two.
    EXPECT_EQ(m_Rules->GetRemainFireFlyCount(), 2);
    EXPECT_EQ(m_Rules->m_FireFlyDic[FireFlyType::Common], &Cell({0, 1}));
}

TEST_F(FireFlies, OneMovesOnAfterFiveStepsButAPropCellIsNoStep)
{
    Start("2* 4 5A / 1~ 1~");
    for (int step = 0; step < 4; ++step)
        Take({1, 0}, {1, 1});
    Restore().UsePropCell(Cell({0, 2}), AllInView);
    EXPECT_EQ(Cell({0, 0}).m_FireFlyType, FireFlyType::Common);

    Take({1, 0}, {1, 1}, {0, 0});
    // On the fifth step the fly leaves the 2. The prop cell is used up, so the 4 is the only other
    // place in view. Moving does not change the number of flies left.
    EXPECT_THAT(Board(), testing::StartsWith("2 4* ."));
    EXPECT_EQ(m_Rules->GetRemainFireFlyCount(), 1);
}

TEST_F(FireFlies, AnIceOneFreezesItsNeighbours)
{
    StartWith(FireFlyType::Ice, 1, "1 1 1 / _ 2 / 1 1l .");
    m_Rules->GetNextFireFlyCell(FireFlyType::Ice, {1, 1}, true);
    Restore();
    EXPECT_EQ(Board(), "1i 1i 1i / _ 2! / 1i 1l .");
}

TEST_F(FireFlies, AGhostSpinsAPlusOrACrossAndTakesItsWebsAlong)
{
    std::set<std::string> boards;
    for (int landing = 0; landing < Tries; ++landing)
    {
        StartWith(FireFlyType::SuperIce, 1, "1 . 1 1 / . 2 . / . 1 .");
        m_Rules->GetNextFireFlyCell(FireFlyType::SuperIce, {1, 1}, true);
        boards.insert(Board());

        Take({1, 1}, {0, 3});
        // Both shapes leave the same cells in play: taking the ghost's cell removes its webs, not
        // the numbers under them.
        EXPECT_EQ(PositionsOf(m_Rules->m_UseCellDataList), (Positions{{0, 0}, {0, 2}, {2, 1}}));
        EXPECT_TRUE(Restore().m_GhostWebList.empty());
    }
    // The plus covers the four cells at the sides, the cross the four at the corners. Webs also
    // fall on used cells.
    EXPECT_THAT(boards, testing::UnorderedElementsAre("1 .w 1 1 / .w 2? .w / . 1w .", "1w . 1w 1 / . 2? . / .w 1 .w"));
}

TEST_F(FireFlies, AClearedLineLosesItsWebs)
{
    Start(".w 3 7 / 2? 1w");
    Take({0, 1}, {0, 2});
    EXPECT_EQ(PositionsOf(Restore().m_GhostWebList), (Positions{{1, 1}}));
}

TEST_F(FireFlies, TheGuidesOneLandsMidViewOnACellThatHasAPartner)
{
    const char* board = "S / S / 1 2 3 4 5 2 8 1 3 / S";
    StartWith(FireFlyType::Common, 1, board);
    m_Rules->GetNextFireFlyCell(FireFlyType::Common, {0, 5}, true, true);
    EXPECT_EQ(Board(), "S / S / 1 2 3 4 5 2* 8 1 3 / S");

    StartWith(FireFlyType::Common, 1, board);
    m_Rules->GetNextFireFlyCell(FireFlyType::Common, {0, 20}, true, true);
    EXPECT_NE(m_Rules->m_FireFlyDic[FireFlyType::Common], nullptr) << "the middle of the view is past the board";
}

TEST_F(FireFlies, FromAStagesFourthLevelSomePreferACellWithoutAPartner)
{
    const auto landingsOnTheLoner = [this](int levelId) {
        int count = 0;
        for (int landing = 0; landing < 200; ++landing)
        {
            Start("1 1 1 1 1 1 1 1 2", [&](ArcadeLevel& level) {
                level.id = levelId;
                level.fireFlyDic[FireFlyType::Common] = 1;
            }).GetNextFireFlyCell(FireFlyType::Common, AllInView);
            count += Cell({0, 8}).m_FireFlyType == FireFlyType::Common;
        }
        return count;
    };
    // Below id 3 the nine cells are equally likely, which gives about 22 landings of 200 on the 2.
    EXPECT_NEAR(landingsOnTheLoner(2), 200 / 9.0, 15);
    // From id 3 a landing goes straight to the lone cell in 30% of cases and is even otherwise:
    // 200 * (0.3 + 0.078) is about 76. Both tolerances are a little over three standard
    // deviations.
    EXPECT_NEAR(landingsOnTheLoner(3), 200 * (0.3 + 0.7 / 9), 22);
}
