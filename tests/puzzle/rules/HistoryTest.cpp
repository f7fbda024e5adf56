/*
 * Checks the course of a game: taking pairs, undoing them, scoring, the outcome, counting hints
 * and dealing numbers. PlainHistory runs the base rules on hand-made lines, while the other tests
 * use drawn boards or call the dealing function directly. The carnival test writes its switch and
 * digit to the store before it starts the board. Deals are random, so only their counts are
 * checked.
 */
#include "app/definitions/StorageKeys.h"
#include "engine/storage/Store.h"
#include "support/PuzzleTest.h"

using HistoryTest = PuzzleTest;

namespace
{
// The rules without obstacles, as the tutorial plays them.
class PlainHistory : public History
{
public:
    // The cells in play are listed here, after the base has its lines, because the test reads
    // m_UseCellDataList straight away.
    explicit PlainHistory(const std::vector<LineData>& lines) : History(lines) { ListCellsInPlay(); }

    std::optional<HammerData> GetHammerCell(CellData*, bool) const override { return std::nullopt; }
    void UndoHammer(const Step&) override {}
};

std::map<int, int> CountsOf(const std::vector<int>& numbers)
{
    std::map<int, int> counts;
    for (const int number : numbers)
        ++counts[number];
    return counts;
}
} // namespace

TEST_F(HistoryTest, APlainPairClearsItsLineAndUndoBringsItBack)
{
    using Numbers = std::vector<int>;
    PlainHistory board({LineData(0, Numbers{1}), LineData(1, Numbers{3, 7}), LineData(2, Numbers{9})});
    // A copy of the pointers, taken before any move. It picks the cells by order and later shows
    // that undo brings back the very same cells in the same order.
    const CellList inPlay = board.m_UseCellDataList;

    EXPECT_EQ(board.FindCellPair(*inPlay[1], *inPlay[2]), 60);
    EXPECT_EQ(board.m_ShowIndexList, (Numbers{0, 2}));
    EXPECT_EQ(board.CheckOutcome(), LevelOutcome::Playing);
    EXPECT_EQ(board.FindCellPair(*inPlay[3], *inPlay[0]), 110);
    EXPECT_EQ(board.CheckOutcome(), LevelOutcome::Complete);

    EXPECT_EQ(board.Undo()->m_AddScore, 110);
    EXPECT_EQ(board.Undo()->m_AddScore, 60);
    EXPECT_FALSE(board.Undo());
    EXPECT_EQ(board.m_UseCellDataList, inPlay);
    EXPECT_EQ(board.m_ShowIndexList, (Numbers{0, 1, 2}));
    // Undo hands back the points of each step but leaves the score at 60 + 110.
    EXPECT_EQ(board.m_Score, 170);
}

TEST_F(HistoryTest, ThePassRaisesTheScoreAndTheCarnivalCountsItsDigit)
{
    Player().SetTenPassGetPass();
    Store::SetString(GameDefine::IsNumberCarnivalTurnOn, "1");
    Store::SetInt(GameDefine::NumberCarnivalCurrentNum, 3);
    Start("3 7 3 3");

    EXPECT_EQ(Take({0, 0}, {0, 1}).addScore, 15);
    EXPECT_EQ(Take({0, 2}, {0, 3}).addScore, 90);
    // Three cells with a 3 were taken, one in the first pair and two in the second. The 7 does not
    // count.
    EXPECT_EQ(Store::GetInt(GameDefine::NumberCarnivalArcadeAmount), 3);
}

TEST_F(HistoryTest, ALevelIsLostWithNoPairAndNoPropToTap)
{
    // In the first board 1 and 9, the first and last numbers, pair across the 2. Ice on the 9
    // prevents that. A prop keeps a level going without a pair unless a web covers it, and a board
    // without goals is complete at once.
    const std::pair<const char*, LevelOutcome> cases[] = {
        {"1g 2 9", LevelOutcome::Playing},  {"1g 2 3", LevelOutcome::Failure},   {"1g 9i 3", LevelOutcome::Failure},
        {"1g 2 3A", LevelOutcome::Playing}, {"1g 2 3Aw", LevelOutcome::Failure}, {"1 2 3", LevelOutcome::Complete},
    };
    for (const auto& [board, outcome] : cases)
        EXPECT_EQ(Start(board).CheckOutcome(), outcome) << board;
}

TEST_F(HistoryTest, HintsAreCountedExactlyWhileTheyAreFew)
{
    // The three pairs are 1 and 9, 3 and 7, and the two fours. Where pairs abound, as among
    // eighteen fives, only a range is promised.
    EXPECT_EQ(Start("S 1 9 2 3 7 4 4 S").GetCanHintNum(), 3);
    EXPECT_THAT(Start("5 5 5 5 5 5 / 5 5 5 5 5 5 / 5 5 5 5 5 5").GetCanHintNum(),
                testing::AllOf(testing::Ge(6), testing::Le(10)));
}

TEST_F(HistoryTest, TheDealHoldsTargetDigitsOnlyInWholeCopiesOfThePairTable)
{
    for (int deal = 0; deal < Tries; ++deal)
    {
        const std::vector<int> numbers = History::RandomNewList(3, 0, {3, 8});
        std::map<int, int> counts = CountsOf(numbers);
        ASSERT_EQ(numbers.size(), 27u);
        EXPECT_EQ(counts[3], 2);
        EXPECT_EQ(counts[8], 2);

        // Each digit is grouped with its partner to ten, and 5 with itself; an odd group leaves
        // one number over. As 27 is odd, one is the least possible. Digits missing from the map
        // count as 0.
        const int unpaired = (counts[1] + counts[9]) % 2 + (counts[2] + counts[8]) % 2 + (counts[3] + counts[7]) % 2 +
                             (counts[4] + counts[6]) % 2 + counts[5] % 2;
        EXPECT_EQ(unpaired, 1);
    }
    // One line has nine cells, fewer than the 12 given as the second argument, so the result is an
    // empty list.
    EXPECT_TRUE(History::RandomNewList(1, 12, {}).empty());
    EXPECT_EQ(Start("1").RandomNumList(3, false).size(), 27u);
}
