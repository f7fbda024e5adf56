/*
 * Takes pairs on drawn boards and checks what each take does to the cells around it: ice, floors,
 * slimes, boxes and grass. Take removes two cells and returns what it set off, while the board
 * text and the remaining counts show the state it leaves. Restore in the middle of a test shows
 * that counters and obstacles survive saving. Undo and the closing sweep, which work on the result
 * of play, come last.
 */
#include "game/goals/Goal.h"
#include "puzzle/model/Lists.h"
#include "puzzle/saving/SavedLevel.h"
#include "support/GoalBot.h"
#include "support/PuzzleTest.h"

using Taking = PuzzleTest;

TEST_F(Taking, APairBreaksTheIceAroundEachOfItsCells)
{
    const char* board = "3 7 1ii 1i / 2iii 2l 2p 2b";
    Start(board);
    const TakeResult result = Take({0, 0}, {0, 1});
    // The 2iii touches both taken cells and loses two plies; the 1ii touches only the 7 and loses
    // one. The 1i in column 3 touches neither.
    EXPECT_EQ(Board(), ". . 1i 1i / 2i 2 2pi 2bi");
    EXPECT_FALSE(result.hasCollect);
    EXPECT_EQ(m_Rules->GetRemainTargetIceNum(), 0);
    EXPECT_EQ(Player().GetCollectionNum(IceType::LeafY), 1);

    Player().SetCurrentGameMode(GameMode::Hero);
    Start(board);
    Take({0, 0}, {0, 1});
    // In Hero mode a take breaks one ply at most, so the 2iii keeps two.
    EXPECT_EQ(Board(), ". . 1i 1i / 2ii 2 2pi 2bi");
}

TEST_F(Taking, DirectionIceOnlyYieldsToTheCellItPointsAt)
{
    Start("3 7 4 6 / 1 1d 1d");
    // This arrow points at the 4 and the next one at the 7. Both cells touch the 7, yet taking it
    // frees only the second.
    Cell({1, 1}).SetIceDirection(Direction8::UpRight);
    Cell({1, 2}).SetIceDirection(Direction8::UpLeft);

    Take({0, 0}, {0, 1});
    EXPECT_EQ(Board(), ". . 4 6 / 1 1d 1");
    Take({0, 2}, {0, 3});
    EXPECT_TRUE(m_Rules->CheckGameComplete());
}

TEST_F(Taking, EveryNewDirectionIceCanBeUnlockedInTheEnd)
{
    const ArcadeLevel level = DrawnBoard("1 1 1 1 / 1d 1d 1d 1d _ / _ 1d 1d 1d S / _ 1d 1d 1d _").m_Level;
    for (int deal = 0; deal < 5 * Tries; ++deal)
    {
        SavedLevel::DropProgress();
        m_Rules = std::make_unique<ArcadeCollectHistory>(level);
        const CellList ice = m_Rules->m_IceDic[IceType::DirectionIce];
        for (const CellData* cell : ice)
        {
            // Follows the arrows from cell to cell. Without a loop a chain leaves the ice in at
            // most as many steps as there are iced cells; one that is still on ice after that runs
            // in a circle and fails the assertion.
            for (size_t step = 0; step < ice.size() && cell && cell->IsIce(); ++step)
                cell = m_Rules->GetCellData(cell->m_Pos + Direction::Direction8ToIntPos(cell->IceDirection()));
            ASSERT_TRUE(cell && cell->CanPairNotFindNum()) << "deal " << deal;
        }
    }
}

// In a patch that no number touches, every arrow is closed whatever is drawn. One cell of it becomes plain ice, which
// the cells around it break across the blank line above, and the others point at it; a lone cell becomes a leaf, so
// that the level still asks for as much. Where stones keep the lines above from ever clearing, the cell below stands
// in. The record, the saved lists and the goal bar all follow.
TEST_F(Taking, DirectionIceThatCanPointAtNoNumberBecomesIceThatPairsBreak)
{
    struct Case
    {
        const char* drawing;
        CellPos standInAt;
        IceType standIn;
        IceType goal;
        // Arrows left once one cell has been replaced: four drawn give 3 and two give 1. The lone
        // arrow becomes the leaf that is counted instead.
        int count;
    };
    const Case cases[] = {
        {"1 9 2 8 3 7 4 6 / _ / 4d 4d _ 6 4 6 / 6d 6d _ 4 6 4 / _ _ _ 5 5 5 5",
         {2, 0},
         IceType::Ice,
         IceType::DirectionIce,
         3},
        {"1 9 2 8 3 7 4 6 / _ / 4d _ 6 4 6 4 / _ _ 5 5 5 5", {2, 0}, IceType::LeafY, IceType::LeafY, 1},
        {"1 9 2 8 3 7 4 6 5 / S S 4 6 4 6 4 6 5 / 4d S 6 4 6 4 6 4 5 / 6d _ 4 6 4 6 4 6 5 / _ _ 5 5 5 5 5 5 5 / "
         "1 9 2 8 3 7 4 6 5",
         {3, 0},
         IceType::Ice,
         IceType::DirectionIce,
         1},
    };
    for (const auto& [drawing, standInAt, standIn, goal, count] : cases)
    {
        const ArcadeLevel level = DrawnBoard(drawing).m_Level;
        for (int deal = 0; deal < Tries; ++deal)
        {
            SCOPED_TRACE(testing::Message() << drawing << ", deal " << deal);
            SavedLevel::DropProgress();
            // The rebuild below starts from the record as it stands after the level has been
            // built, so it has to exist before that.
            SavedLevel::WriteRecord(level);
            m_Rules = std::make_unique<ArcadeCollectHistory>(level);

            EXPECT_EQ(Cell(standInAt).m_IceType, standIn);
            for (const CellData* cell : Lists::Lookup(m_Rules->m_IceDic, IceType::DirectionIce))
            {
                std::vector<CellPos> passed;
                // A circle stops at the first cell met twice. That cell is still direction ice, so
                // the assertion below fails for it.
                while (cell && cell->m_IceType == IceType::DirectionIce && !Lists::Contains(passed, cell->m_Pos))
                {
                    passed.push_back(cell->m_Pos);
                    cell = m_Rules->GetCellData(cell->m_Pos + Direction::Direction8ToIntPos(cell->IceDirection()));
                }
                ASSERT_TRUE(cell && cell->HasValue() && !cell->IsStone() && cell->m_IceType != IceType::DirectionIce)
                    << "from " << passed.front().line << "-" << passed.front().column << " in " << Board();
            }

            // Copies positions and directions instead of keeping cell pointers, because the
            // rebuild replaces the rules that own the cells. The lambda reads m_Rules when called,
            // so it serves both the old and the new rules.
            const auto arrows = [this] {
                std::vector<std::pair<CellPos, Direction8>> arrows;
                for (const CellData* cell : Lists::Lookup(m_Rules->m_IceDic, IceType::DirectionIce))
                    arrows.emplace_back(cell->m_Pos, cell->IceDirection());
                return arrows;
            };
            const std::string board = Board();
            const auto pointed = arrows();
            const std::optional<ArcadeLevel> record = SavedLevel::ReadRecord();
            ASSERT_TRUE(record);
            // The text is made from the old rules before the assignment destroys them.
            m_Rules = std::make_unique<ArcadeCollectHistory>(*record, m_Rules->ToString());
            EXPECT_EQ(Board(), board);
            EXPECT_EQ(arrows(), pointed);
            EXPECT_EQ(Goals::Of(*m_Rules), std::vector<Goal>{goal});
            EXPECT_EQ(Goals::Total(goal, m_Rules->m_ArcadeLevel), count);
            EXPECT_EQ(Goals::Remaining(goal, *m_Rules), count);

            ASSERT_TRUE(GoalBot::Play(*m_Rules)) << Board();
            EXPECT_THAT(Board(), testing::Not(testing::ContainsRegex("[idl]")));
        }
    }
}

TEST_F(Taking, AFrogStaysOpenForTwoStepsAndIsCollectedWithItsCell)
{
    Start("3 7 2f 8 / _ / 1 1 1 1 1 1 1 1");
    Take({0, 0}, {0, 1});
    Take({2, 4}, {2, 5});
    // The first take opened the frog and this second one leaves it open; the third closes it
    // again. The restore in between shows that the count of steps is saved.
    EXPECT_FALSE(Cell({0, 2}).IsIce());

    Restore();
    EXPECT_TRUE(IsListed(Take({2, 6}, {2, 7}).iceCellDic, Cell({0, 2})));
    EXPECT_EQ(Board(), ". . 2fi 8 / 1 1 1 1 . . . .");

    // With the blank line skipped, {2, 1} lies diagonally below the frog, so this take opens it
    // again and the 2 and 8 can go.
    Take({2, 0}, {2, 1});
    EXPECT_TRUE(Take({0, 2}, {0, 3}).hasCollect);
    EXPECT_TRUE(m_Rules->CheckGameComplete());
    EXPECT_EQ(Player().GetCollectionNum(IceType::Frog), 1);
}

TEST_F(Taking, AFloorFlipsTwiceAndCountsAsTheNumberItHad)
{
    Start("3o 7 / 1 1", [](ArcadeLevel& level) { level.targetNumDic[3] = 2; });
    EXPECT_TRUE(Take({0, 0}, {0, 1}).findLineList.empty());
    EXPECT_EQ(m_Rules->GetRemainTargetNum(3), 1);

    Take({0, 0}, {1, 0});
    EXPECT_EQ(Restore().GetRemainTargetFlipNum(), 1);
    EXPECT_EQ(Take({0, 0}, {1, 1}).findLineList, (std::vector{0, 1}));
    EXPECT_EQ(m_Rules->GetRemainTargetFlipNum(), 0);
}

TEST_F(Taking, AFlipGivesNoTargetDigitAndAfterFiveBreakNoFive)
{
    // The target for 3 is 0, yet the digit stays barred from the flips.
    Start("1~ 1~", [](ArcadeLevel& level) { level.targetNumDic[3] = 0; }).SetBoostPropType(BoostPropType::FiveBreak);
    for (int take = 0; take < Tries; ++take)
    {
        Take({0, 0}, {0, 1});
        EXPECT_THAT(Board(), testing::MatchesRegex("[^35]~ [^35]~"));
    }
}

TEST_F(Taking, ASlimeIsFedAcrossClearedLinesAndFreesItsLine)
{
    Start("3 7 4 6 1 / . / _ Y3 / 2 8 1");
    const TakeResult first = Take({0, 2}, {0, 3});
    ASSERT_EQ(first.planetList.size(), 1u);
    EXPECT_EQ(first.planetList[0]->m_DirectionList, std::vector{Direction8::UpRight});
    EXPECT_EQ(first.planetList[0]->m_NumList, std::vector{4});

    Restore();
    EXPECT_EQ(Board(), "3 7 . . 1 / _ Y2 / 2 8 1");
    EXPECT_EQ(Take({3, 0}, {3, 1}).findLineList, std::vector{2});
    EXPECT_TRUE(m_Rules->CheckGameComplete());
    EXPECT_TRUE(Restore().CheckGameComplete());
    EXPECT_EQ(Board(), "3 7 . . 1 / . . 1");
}

TEST_F(Taking, ALargeBodyCoversItsSquareAndIsFedFromItsWholeRing)
{
    Start("1 1 1 1 1 / 1 Y9 _ 1 1 / 1 _ _ 1 1 / 1 1 1 1 1",
          [](ArcadeLevel& level) { level.planetDic[PlanetKind::planet1][0].size = 2; });
    // Take does not ask for a legal link: these two corners of the ring are not connected, but
    // each feeds the body once, 9 to 7. Column 4 lies outside the ring.
    Take({0, 0}, {3, 3});
    Take({0, 4}, {3, 4});
    // The level places the body by its upper left cell, while the text shows the count in its
    // lower right one.
    EXPECT_EQ(Board(), ". 1 1 1 . / 1 # # 1 1 / 1 # Y7 1 1 / 1 1 1 . .");
}

TEST_F(Taking, AFlowerPotCountsMovesAndALetterBoxNumbers)
{
    Start("1 1 1 / 1 P 1 / 1 1 1");
    Take({0, 0}, {0, 1});
    Take({1, 0}, {2, 0});
    // Two takes removed four numbers beside the pot and one count is left, so it goes by moves.
    // The box below goes by numbers, from 3 to 1 in one take.
    EXPECT_EQ(m_Rules->GetRemainPlanetCount(), 1);
    Take({2, 1}, {2, 2});
    EXPECT_EQ(m_Rules->GetRemainPlanetCount(), 0);

    Start("1 1 1 / 1 L 1", [](ArcadeLevel& level) { level.butterflyDic[ButterflyType::Butterfly] = 3; });
    Take({0, 0}, {0, 1});
    EXPECT_EQ(Restore().GetRemainButterflyNum(), 1);
    Take({1, 0}, {1, 2});
    EXPECT_EQ(Board(), ". . 1 / . L .");
    EXPECT_EQ(m_Rules->GetRemainButterflyNum(ButterflyType::Butterfly), 0);
    // The last take brings two numbers where one was wanted, and the collection counts all four.
    EXPECT_EQ(Player().GetCollectionNum(ButterflyType::Butterfly), 4);
    EXPECT_TRUE(m_Rules->CheckGameComplete());
}

TEST_F(Taking, ABlueSlimeFreezesTheNumbersWithinTwoCells)
{
    Start("3 7 1 1 1 / 1 B2 1A 1 1 / 1 1 1 1l / 1 / 1");
    const TakeResult result = Take({0, 0}, {0, 1});
    EXPECT_EQ(Board(), ". . 1i 1i 1 / 1i _ 1A 1i 1 / 1i 1i 1i 1l / 1i / 1");
    EXPECT_EQ(result.planetList[0]->GetChangeList().size(), 8u);
}

TEST_F(Taking, AGreenSlimeGrowsGrassOnTheBestGroundFirst)
{
    Start("3 7 1 1 / G2 4' / 2 2 / 6' 6' S");
    EXPECT_EQ(m_Rules->GetRemainGrassNum(), 5);

    Take({0, 0}, {0, 1}, {0, 1});
    EXPECT_EQ(Board(), ". . 1g 1g / _ 4g / 2g 2g / . . S");
    EXPECT_EQ(m_Rules->GetRemainGrassNum(), 5);
    EXPECT_GE(m_Rules->GetCellDataIndex(Cell({1, 1})), 0);
    EXPECT_TRUE(m_Rules->CheckCanRevive());
}

TEST_F(Taking, GrassThatFoundNoGroundIsOwedForEverAndRulesOutARevive)
{
    Start("3 7 1 / G2");
    Take({0, 0}, {0, 1});
    // The slime owes five and the 1 is the only ground left, so four stay owed.
    EXPECT_EQ(m_Rules->m_RemainUnshowGrassNum, 4);
    EXPECT_FALSE(m_Rules->CheckCanRevive());
}

TEST_F(Taking, UndoBringsBackOnlyTheNumbers)
{
    Start("1 1 / 3g 7 / 2i 4o 6");
    Take({1, 0}, {1, 1});
    Take({2, 1}, {2, 2});

    Restore().Undo();
    m_Rules->Undo();
    // The grass and the ice stay gone, and so do the takes' effects on the score: 60 for the pair
    // that cleared its line and 10 for the other.
    EXPECT_EQ(Board(), "1 1 / 3 7 / 2 4o 6");
    EXPECT_EQ(Cell({2, 1}).m_FlipValue, 1);
    EXPECT_EQ(m_Rules->m_Score, 70);
}

TEST_F(Taking, TheClosingSweepFitsAnyNumberOfCellsIntoAboutTheSameTime)
{
    const struct
    {
        int inView;
        size_t groups, firstGroup;
        // From 13 cells on, groups times interval comes to 1.4. 28 cells go in pairs to keep to 14
        // groups; 98 go in sixes, which makes 17 groups and shortens the interval to 1.4 / 17.
        float interval;
    } cases[] = {{0, 0, 0, 0.1f}, {13, 13, 1, 1.4f / 13}, {14, 14, 1, 0.1f}, {28, 14, 2, 0.1f}, {98, 17, 6, 1.4f / 17}};
    for (const auto& [inView, groups, firstGroup, interval] : cases)
    {
        std::string board = "S 1";
        for (int cell = 0; cell < inView; ++cell)
            board += cell % 9 == 0 ? " / 1" : " 1";

        const CompleteSweep sweep = Start(board).GetCompleteAniList({1, 99});
        EXPECT_EQ(sweep.remainNum, inView + 2);
        EXPECT_EQ(m_Rules->m_Score, 9 * (inView + 2));
        EXPECT_FLOAT_EQ(sweep.interval, interval);
        ASSERT_EQ(sweep.groups.size(), groups);
        EXPECT_EQ(groups ? sweep.groups[0].size() : 0, firstGroup);
    }
}
