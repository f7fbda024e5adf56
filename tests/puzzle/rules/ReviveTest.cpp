/*
 * Revives boards and checks what the player gets back. A revive adds two lines holding the digits
 * 1 to 9 once, then puts copies of the open numbers on taken cells as far as these suffice. The
 * deal is random, so its guarantees are tested over many runs.
 */
#include "puzzle/model/Lists.h"
#include "support/PuzzleTest.h"

namespace
{
class Revive : public PuzzleTest
{
protected:
    std::map<int, int> OpenCounts() const
    {
        std::map<int, int> counts;
        for (const CellData* cell : Lists::Where(m_Rules->m_UseCellDataList, &CellData::IsNotFindNum))
            ++counts[cell->m_Value];
        return counts;
    }
};
} // namespace

TEST_F(Revive, AppendsTwoLinesAndDoublesEveryNumberWhereThereIsRoom)
{
    Start("3 7 / 1 . . . 2i . . . / . 1 . .");
    Take({0, 0}, {0, 1});

    EXPECT_EQ(m_Rules->GameRevive(), (std::vector{1, 2, 3, 4}));
    // Two 1s were open and the new lines add one, which makes three and doubled six; a 3 comes
    // only from the new lines and ends at two.
    EXPECT_EQ(OpenCounts(),
              (std::map<int, int>{{1, 6}, {2, 4}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}));
    EXPECT_TRUE(Cell({1, 4}).IsIce());
    EXPECT_FALSE(m_Rules->CheckCanUndo());
    EXPECT_EQ(m_Rules->m_Score, 60);
}

TEST_F(Revive, WithoutRoomTheCommonestNumbersGetFewerCopies)
{
    // With the new lines 18 are open and 12 taken, so six copies are not made.
    Start("1 1 1 1 1 1 2 2 2 / . . . S").GameRevive();
    std::map<int, int> counts = OpenCounts();
    // Seven 1s and four 2s would get eleven copies; the six that are missing all come off these
    // two digits, which leaves five.
    EXPECT_EQ(counts[1] + counts[2], 7 + 4 + 5);
    EXPECT_THAT(counts[1], testing::AnyOf(7 + 2, 7 + 3));
    EXPECT_EQ(counts[9], 2);
}

TEST_F(Revive, AlwaysLeavesAPairAndANumberBesideEveryBodyAndLeaf)
{
    for (int revive = 0; revive < 5 * Tries; ++revive)
    {
        Start(". . . . . . . . S / . Y9 . . . . . 1l . / . . . . . . . . S / S S S S S S S S S").GameRevive();
        EXPECT_FALSE(m_Rules->CheckGameFailure()) << Board();
        // Taken cells surround both the body and the leaf, so only a number dealt by the revive
        // can lie beside them.
        for (const CellPos guarded : {CellPos{1, 1}, CellPos{1, 7}})
            EXPECT_TRUE(std::ranges::any_of(m_Rules->FindAroundCellList(guarded), &CellData::IsNotFind)) << Board();
    }
}

TEST_F(Revive, CopesWithABodyThatNoNumberCanLieBeside)
{
    // All the cells around the body are gaps, so the revive has to give up that guarantee and
    // still leave a pair.
    Start("Y1 _ 1 / _ _ 2").GameRevive();
    EXPECT_FALSE(m_Rules->CheckGameFailure());
}

TEST_F(Revive, DoesNotHandOverTheGoal)
{
    // Unless it is one of the guaranteed pair, the goal cell is dealt so that it cannot be taken at once.
    int handedOver = 0;
    for (int revive = 0; revive < 5 * Tries; ++revive)
    {
        // As drawn, the goal could be taken at once with the 1 diagonally above it, so a count of
        // zero depends on the new deal.
        Start("1 2 3 4 1 2 / 4 1g 5 3 4 3 / 2 3 4 1 2 1").GameRevive();
        handedOver += m_Rules->CheckCellDataPair(Cell({1, 1})) != nullptr;
    }
    EXPECT_EQ(handedOver, 0);
}
