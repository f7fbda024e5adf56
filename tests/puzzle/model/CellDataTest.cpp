/*
 * Checks single cells and lines without a board: which numbers merge, how a flip picks its next
 * number, how offsets map to directions, and how a line finds the nearest number to either side.
 * The cells are built directly from a position and a value, where 0 is an empty cell. Random flips
 * are repeated and their results gathered in a set.
 */
#include "puzzle/model/LineData.h"

#include "support/GlobalsTest.h"

#include <set>

using CellDataTest = GlobalsTest;

TEST_F(CellDataTest, NumbersMergeWhenEqualOrTen)
{
    const struct
    {
        int a, b;
        bool equal, ten;
    } cases[] = {{5, 5, true, true}, {3, 7, false, true}, {4, 4, true, false}, {4, 5, false, false}};
    // Without a type the check accepts either way of merging. Two fives satisfy both, being equal
    // and adding up to ten.
    for (const auto& [a, b, equal, ten] : cases)
    {
        const CellData first({0, 0}, a), second({0, 1}, b);
        EXPECT_EQ(first.CheckCanMerge(&second, MergeType::Equal), equal) << a << b;
        EXPECT_EQ(first.CheckCanMerge(&second, MergeType::AndForTen), ten) << a << b;
        EXPECT_EQ(first.CheckCanMerge(&second), equal || ten) << a << b;
        // The same cell passed twice is refused although its value equals itself.
        EXPECT_FALSE(first.CheckCanMerge(&first));
    }
}

TEST_F(CellDataTest, AFlipNeverPairsWithItsLastNumberNorGivesAnExcludedOne)
{
    std::set<int> drawn;
    for (int flip = 0; flip < 200; ++flip)
    {
        CellData cell({0, 0}, 3);
        cell.SetFlipType(FlipType::Infinite, 0);
        ASSERT_TRUE(cell.DoFlip({5, 9}));
        drawn.insert(cell.m_Value);
    }
    // The old number 3 and its partner 7 drop out on their own, and 5 and 9 are excluded by the
    // caller, which leaves these five.
    EXPECT_EQ(drawn, (std::set{1, 2, 4, 6, 8}));
}

TEST_F(CellDataTest, AFlipWithNoCandidateKeepsItsNumber)
{
    CellData cell({0, 0}, 3);
    cell.SetFlipType(FlipType::Floor, 1);
    // The list excludes all but 3 and 7, and those two are barred by the old number. The flip
    // still counts as done and uses up the single one granted, so the next call returns false.
    EXPECT_TRUE(cell.DoFlip({1, 2, 4, 5, 6, 8, 9}));
    EXPECT_EQ(cell.m_Value, 3);
    EXPECT_FALSE(cell.DoFlip());
}

TEST_F(CellDataTest, OnlyUnitOffsetsHaveADirection)
{
    EXPECT_EQ(Direction::IntPosToDirection8({-1, 1}), Direction8::UpRight);
    EXPECT_EQ(Direction::IntPosToDirection8({2, 0}), Direction8::None);
    EXPECT_EQ(Direction::Direction8ToPos(Direction8::None), Vec2());
    for (const CellPos offset : Direction::m_Direction8IntArray)
    {
        // Lines count downwards while y on screen points up, hence the sign change.
        const Vec2 onScreen{static_cast<float>(offset.column), static_cast<float>(-offset.line)};
        EXPECT_EQ(Direction::Direction8ToPos(Direction::IntPosToDirection8(offset)), onScreen);
    }
}

TEST_F(CellDataTest, ALineFindsItsNearestBlockers)
{
    LineData line(4, std::vector<int>{0, 7, 0, 3, 0, 0, 2});
    const auto& cells = line.m_CellDataArray;
    EXPECT_EQ(line.GetLeftUsePairCell(&cells[3]), &cells[1]);
    EXPECT_EQ(line.GetRightUsePairCell(&cells[3]), &cells[6]);
    EXPECT_EQ(line.GetRightUsePairCell(&cells[6]), nullptr);
    // With no cell to start from, the search begins at the right end and finds the last number.
    EXPECT_EQ(line.GetLeftUsePairCell(nullptr), &cells[6]);

    const CellData elsewhere({5, 3}, 1);
    EXPECT_EQ(line.GetLeftUsePairCell(&elsewhere), nullptr);
}
