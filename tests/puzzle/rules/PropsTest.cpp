/*
 * Plays the props and boosters on small drawn boards and checks what they aim at, what they change
 * and what they score. A prop works in two stages: a Get method picks the cells and a Use method
 * strikes them, so a test can examine the choice before it is carried out. Boosters are set by
 * type and then rewarded. Where the outcome has to last, the board is restored before it is
 * compared.
 */
#include "puzzle/model/Lists.h"
#include "support/PuzzleTest.h"

#include <set>

using Props = PuzzleTest;
using Boosters = PuzzleTest;
using testing::UnorderedElementsAreArray;

TEST_F(Props, TheBombTakesNumbersAndOnePlyButSparesStonesWebsAndProps)
{
    Start("1 2ii S 4i / . / 5w 6 7A 8 / 9 1g 2 3");
    const HammerData bomb = *m_Rules->GetHammerCell(&Cell({2, 1}), false);
    EXPECT_EQ(bomb.m_HammerCell->m_Pos, (CellPos{3, 2}));
    EXPECT_EQ(bomb.m_TargetCount, 6);
    EXPECT_EQ(Lists::Keys(bomb.m_CheckCellDic), (std::vector{3, 2, 0}));

    // Five numbers go at 5 points each; the 2 loses one of its two plies and scores nothing. Undo
    // returns the numbers, but neither that ply nor the grass.
    EXPECT_EQ(m_Rules->UseHammer(bomb, AllInView).addScore, 25);
    EXPECT_EQ(Board(), ". 2i S 4i / 5w . 7A 8 / . . . 3");
    EXPECT_EQ(m_Rules->Undo()->m_StepType, StepType::Hammer);
    EXPECT_EQ(Board(), "1 2i S 4i / 5w 6 7A 8 / 9 1 2 3");
}

TEST_F(Props, TheStruckAreaIsClippedAndAStrikeOnIceAloneIsNoStep)
{
    Start("1i 2 / 3 4 / 5 6");
    EXPECT_EQ(m_Rules->GetHammerCell(&Cell({0, 0}), false)->m_Size, (HammerData::Size{2, 2}));
    // The size is lines by columns: column 8 is the last, so only columns 7 and 8 remain of three.
    EXPECT_EQ(m_Rules->GetHammerCell(&Cell({1, 8}), false)->m_Size, (HammerData::Size{3, 2}));
    EXPECT_FALSE(m_Rules->GetHammerCell(nullptr, true));

    // With true the strike is confined to the cell itself, so the 2, 3 and 4 beside it survive.
    m_Rules->UseHammer(*m_Rules->GetHammerCell(&Cell({0, 0}), true), AllInView);
    EXPECT_EQ(Board(), "1 2 / 3 4 / 5 6");
    EXPECT_FALSE(m_Rules->CheckCanUndo());
}

TEST_F(Props, TheHammerAimsAtAGoalBeforeAnythingAndInViewBeforeOutOfIt)
{
    const struct
    {
        const char* board;
        CellPos aim;
    } cases[] = {
        {"1 / 1 / 1 1 1 1 1 1 / 1 / 1", {2, 4}},
        {"1g / 1 / 1 / 1 1g / 1", {3, 1}},
        {"1 / 1 / 1gw / 1 / 1g", {4, 0}},
        {"1l / 1 / 1 / 1 / 1g", {0, 0}},
        {"1 / 1 / 1 / 1 _ _ 1 / _ _ _ _ Y1", {3, 3}},
    };
    for (const auto& [board, aim] : cases)
        EXPECT_EQ(Start(board).GetHammerDefaultCell({1, 3})->m_Pos, aim) << board;
    EXPECT_EQ(Start("S 1w 2A").GetHammerDefaultCell(AllInView), nullptr);
}

TEST_F(Props, TheRocketPicksGoalsThenFillsUpInViewAndStripsAllIce)
{
    Start("1g 1 1 1 / 2giii 2 S / 3g 3 3");
    const CellList targets = m_Rules->GetRocketCell({1, 1});
    // The three goals and one plain 2 in view are hit. The iced goal loses all three plies but
    // keeps its number, so three numbers score 5 each.
    EXPECT_EQ(m_Rules->UsePropTargetList(targets, false, AllInView).addScore, 15);
    EXPECT_EQ(Board(), ". 1 1 1 / 2g . S / . 3 3");
}

TEST_F(Props, TheRocketBombGoesWhereItCollectsMostButNeverToAnEdgeColumn)
{
    // Centre {0, 7} reaches the goals in columns 6 and 8 at once. A goal in column 0 is reached
    // from column 1, and a gap is not taken as the centre.
    const struct
    {
        const char* board;
        CellPos centre;
    } cases[] = {
        {"1g 1 1 1 1 1 1g 1 1g / 1 1 1 1 1 1 1 1 1", {0, 7}},
        {"1 1 1 1 1 1 / 1 1 1g 1 1 1", {1, 2}},
        {"1g 1 1 1 1 1", {0, 1}},
        {"1 _ 1", {0, 2}},
    };
    for (const auto& [board, centre] : cases)
        EXPECT_EQ(Start(board).GetAirplaneCell(FindType::RocketBomb, AllInView).centerData->m_Pos, centre) << board;
    EXPECT_EQ(Start("1").GetAirplaneCell(FindType::RocketBomb, AllInView).centerData, nullptr);
}

TEST_F(Props, OnlyTheObstacleBreakRemovesStonesAndTheyStayRemoved)
{
    Start("5O 1ii S S Y9 / S S / 2i 2i 2iw 3");
    m_Rules->UsePropTargetList({&Cell({0, 2}), &Cell({0, 4})}, false, AllInView);
    m_Rules->UsePropCell(Cell({0, 0}), AllInView);
    EXPECT_EQ(Board(), ". 1i S S Y9 / S S / 2i 2i 2iw 3");

    // The webbed 2 keeps its ice, while the other iced cells beside the stones lose a ply.
    const TakeResult result = m_Rules->UsePropTargetList(m_Rules->GetObstacleBreakCell(AllInView), true, AllInView);
    EXPECT_EQ(result.addScore, 50);
    EXPECT_FALSE(m_Rules->CheckCanUndo());
    Restore();
    EXPECT_EQ(Board(), ". 1 . . Y9 / 2 2 2iw 3");
}

TEST_F(Props, ACrossHitsTwoLinesAtRightAngles)
{
    Start("1 1 1 1 / 1 5X 1w 1 / . / 1 S 1 1 / 1 1 1 1i / 1 1");
    CellData& cross = Cell({1, 1});

    cross.SetElimCross(6);
    const ElimCrossData straight = m_Rules->GetElimCrossCell(cross);
    EXPECT_EQ(PositionsOf(straight.m_List), (Positions{{0, 1}, {4, 1}, {5, 1}, {1, 0}, {1, 3}}));
    EXPECT_EQ(straight.m_LineData1.m_Length, 3);
    EXPECT_EQ(straight.m_LineData2.m_Length, 7);
    EXPECT_EQ(straight.m_LineData2.m_Dirction, 0);

    cross.SetElimCross(1);
    const ElimCrossData diagonal = m_Rules->GetElimCrossCell(cross);
    EXPECT_EQ(PositionsOf(diagonal.m_List), (Positions{{3, 0}, {0, 2}, {0, 0}, {3, 2}, {4, 3}}));
    EXPECT_EQ(diagonal.m_LineData1.m_Length, 1);
    EXPECT_EQ(diagonal.m_LineData2.m_Length, 4);
}

TEST_F(Props, ACrossCoversElevenLinesOfItsColumnWhereverItIs)
{
    const struct
    {
        int line, first, last;
    } cases[] = {{7, 2, 12}, {1, 0, 10}, {13, 4, 14}};
    for (const auto& [line, first, last] : cases)
    {
        Start("1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1");
        Cell({line, 0}).SetElimCross(0);
        const Positions hit = PositionsOf(m_Rules->GetElimCrossCell(Cell({line, 0})).m_List);
        EXPECT_EQ(hit.front().line, first);
        EXPECT_EQ(hit.back().line, last);
    }
}

TEST_F(Boosters, FiveBreakSharesTheFivesAmongTheDigitsThatAreNoTarget)
{
    Start("5 5 5 5 / 1 / 5 5' 5 5", [](ArcadeLevel& level) { level.targetNumDic = {{3, 1}, {7, 1}}; });
    m_Rules->SetBoostPropType(BoostPropType::FiveBreak);

    std::vector<int> values;
    for (const CellData* cell : Lists::Flatten(m_Rules->RewardBoostProp(AllInView)))
        values.push_back(cell->m_Value);
    // Without 5, 3 and 7 six digits are left, so the eight fives take each of them once and then 1
    // and 2 again.
    EXPECT_THAT(values, UnorderedElementsAreArray({1, 2, 4, 6, 8, 9, 1, 2}));
}

TEST_F(Boosters, PropsGoOnPlainCellsInViewBelowTheTopAndOtherwiseOutOfView)
{
    Start("1 / 1 / 1 / 1 2i 2o 3 S 4g / 6", [](ArcadeLevel& level) { level.targetNumDic[3] = 1; });
    m_Rules->SetBoostPropType(BoostPropType::Airplane);
    m_Rules->RewardBoostProp({0, 3});
    Restore();
    EXPECT_EQ(Board(), "1 / 1 / 1 / 1A 2i 2o 3 S 4gA / 6A");
}

TEST_F(Boosters, ACrossLiesTheWayThatDoesMost)
{
    // The 5 is the only cell that the booster can use.
    const std::pair<const char*, std::set<int>> cases[] = {
        {"S / S / 1i _ 1i / _ 5 1gi", {0, 2, 4, 6}},
        {"S / S / 1i _ 1i / _ 5 1i", {1, 3, 5, 7}},
        {"S / S / 1i / 1X 5 1gi", {1, 3, 5, 7}},
        {"S / S / S / _ 5", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& [board, expected] : cases)
    {
        std::set<int> directions;
        // The direction is drawn among equally good ones, so it takes many runs for each expected
        // one to turn up. One goal outweighs two plain iced cells, as the first two boards show.
        for (int boost = 0; boost < 2 * Tries; ++boost)
        {
            Start(board).SetBoostPropType(BoostPropType::ElimCross);
            m_Rules->RewardBoostProp(AllInView);
            directions.insert(Cell({3, 1}).ElimCrossDirection());
        }
        EXPECT_EQ(directions, expected) << board;
    }
}
