/*
 * Checks which pairs and cells the rules point out to the player, for plain hints and for guides.
 * Each board is drawn so that several answers are possible and only one follows the rule under
 * test, with S cells keeping its groups of numbers apart. Hints are drawn at random among equals,
 * so they are asked for repeatedly.
 */
#include "support/PuzzleTest.h"

using Hints = PuzzleTest;

TEST_F(Hints, AHintServesAGoalIfItCanAndOneInViewBeforeOthers)
{
    const struct
    {
        const char* board;
        int digit;
    } cases[] = {
        {"1 1 S 2g 2 S / S S S S S S / 3g 3 S", 2},
        {"1 1 S 2g 4 S / S S S S S S / 3g 3 S", 3},
        {"1 1 S 2 2 4l", 2},
        {"1 1 S 2 2 Y1", 2},
        {"1 1 S 2g 4 S", 1},
    };
    for (const auto& [board, digit] : cases)
    {
        Start(board);
        for (int hint = 0; hint < Tries; ++hint)
            ASSERT_EQ(m_Rules->TryFindCellPair({0, 0})->first->m_Value, digit) << board;
    }
    // No two of these numbers merge, so there is no hint at all.
    EXPECT_FALSE(Start("1g 2 3").TryFindCellPair(AllInView));
}

TEST_F(Hints, ANumberBesideAnyCellOfABigSlimeServesIt)
{
    // The slime covers lines 1 and 2 of columns 5 and 6, and shows in its bottom right cell.
    Start("1 1 _ _ 2 2 / _ _ _ _ _ Y3 / _",
          [](ArcadeLevel& level) { level.planetDic.begin().value().front().size = 2; });
    for (const CellPos pos : {CellPos{0, 4}, CellPos{0, 5}})
    {
        EXPECT_TRUE(m_Rules->IsPairCollect(&Cell(pos))) << pos.column;
        EXPECT_TRUE(m_Rules->CheckIsPropCollect(Cell(pos))) << pos.column;
    }
    EXPECT_FALSE(m_Rules->IsPairCollect(&Cell({0, 1})));
    for (int hint = 0; hint < Tries; ++hint)
        ASSERT_EQ(m_Rules->TryFindCellPair(AllInView)->first->m_Value, 2);

    // Both numbers lie beside the same slime, yet it is listed once.
    EXPECT_EQ(Take({0, 4}, {0, 5}).planetList.size(), 1U);
}

TEST_F(Hints, APlayMethodGuideShowsAPairOfItsKind)
{
    Start("S 3g 3 S / S 7 S");
    // The two threes also pair and even serve the grass, but they are equal and side by side. Only
    // 3 above 7 fits both the link and the sum of ten.
    const auto [first, second] =
        m_Rules->GetPlayMethodGuideCells(LinkType::NearVertical, MergeType::AndForTen, AllInView);
    EXPECT_EQ(PositionsOf({first, second}), (Positions{{0, 1}, {1, 1}}));
}

TEST_F(Hints, TheGrassGuideLooksFromTheMiddleDownThenUpForACellThatCanBeTaken)
{
    Start("S / 1g 1 S / 2g S / 4 S 3g 3 / S S . S");
    const GuideCells guide = m_Rules->GetGuideCellList(GuideType::Grass, {0, 5});
    EXPECT_EQ(guide.guideCell, &Cell({3, 2}));
    // The list holds the partner only, not the guide cell itself.
    EXPECT_EQ(PositionsOf(guide.cells), (Positions{{3, 3}}));
    EXPECT_EQ(guide.edgeMask, 15);

    // A cell in the corner of a one-line board has only its right side in the mask. A second line
    // below adds one more, and a cell inside the board has all four, 15.
    EXPECT_EQ(Start("1g 1").GetGuideCellList(GuideType::Grass, {0, 0}).edgeMask, GuideCells::Right);
    EXPECT_EQ(Start("1* 1 / 1").GetGuideCellList(GuideType::FireFly, {0, 0}).edgeMask, 9);
}

TEST_F(Hints, ThePlanetGuideNeedsThreeNumbersWithAPairAmongThem)
{
    // The second board has the pair but only two numbers beside the slime. The third has three
    // numbers, but the 2 keeps 1 and 9 apart.
    const std::pair<const char*, bool> cases[] = {
        {"1 9 2 / _ Y1", true}, {"1 9 _ / _ Y1", false}, {"S 1 2 9 S / _ _ Y1", false}};
    for (const auto& [board, isShown] : cases)
        EXPECT_EQ(Start(board).GetGuideCellList(GuideType::Planet, {0, 1}).guideCell != nullptr, isShown) << board;
}
