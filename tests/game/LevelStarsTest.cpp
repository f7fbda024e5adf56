/*
 * Checks how many stars a level's goals are worth and how a win adds to and multiplies them. Each
 * case gives a drawn board or a level and the expected number.
 */
#include "game/scene/LevelStars.h"

#include "support/DrawnBoard.h"
#include "support/PuzzleTest.h"

using LevelStarsTest = PuzzleTest;

TEST_F(LevelStarsTest, GoalsCountByTheirKind)
{
    const struct
    {
        const char* board;
        int stars;
    } cases[] = {
        {"1g 2g 3p 4f", 1 + 1 + 3 + 3},
        {"1* 2! 3?", 6 + 10 + 8},
        {"Y3 B3 G3 P L", 6 + 8 + 10 + 4 + 1},
        {"1d 2o 3", 2 + 3},
        {"1i 2~ S 3l", 0},
    };
    for (const auto& [board, stars] : cases)
        EXPECT_EQ(LevelStars::GetCollectStarNum(DrawnBoard(board).m_Level), stars) << board;
}

TEST_F(LevelStarsTest, LaterLevelsMultiplyAndTheFirstStageWaitsLonger)
{
    const struct
    {
        GameMode mode;
        int stage, id, numbersLeft, stars;
    } cases[] = {
        {GameMode::Normal, 0, 19, 4, 16}, {GameMode::Normal, 0, 19, 5, 17}, {GameMode::Normal, 0, 20, 5, 25},
        {GameMode::Normal, 0, 40, 5, 34}, {GameMode::Normal, 1, 4, 0, 16},  {GameMode::Normal, 1, 5, 0, 24},
        {GameMode::Hero, 0, 30, 0, 32},
    };
    ArcadeLevel level;
    // The only goal, and worth 16 stars before anything is added or multiplied.
    level.targetNumDic[7] = 8;
    for (const auto& [mode, stage, id, numbersLeft, stars] : cases)
    {
        level.id = id;
        // In the first stage 5 numbers left add one star and 4 add none. The sum is then
        // multiplied and rounded down: 17 times 1.5 gives 25 from level 20, and 17 times 2 gives
        // 34 at level 40. In the next stage the factor of 1.5 is already there at level 5.
        EXPECT_EQ(LevelStars::ForWin(level, numbersLeft, mode, stage), stars) << stage << "-" << id;
    }
}
