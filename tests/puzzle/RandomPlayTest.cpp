/*
 * Plays levels with random moves and checks the rules for faults before each one. PlayLevels seeds
 * the random numbers, empties the store, sets a mode and only then makes the level, so a failing
 * seed can be played again alone. Play counts wins and revived levels for the checks at the end.
 * Now and then it also restores the game and compares a text of its state before and after.
 */
#include "support/RandomPlay.h"

#include "engine/core/Format.h"
#include "engine/storage/Store.h"
#include "puzzle/model/Lists.h"
#include "support/GeneratedLevels.h"
#include "support/PuzzleTest.h"

namespace
{
constexpr int MostMoves = 400;
constexpr int MostRevives = 3;
constexpr int LongestRush = 150;
constexpr float RestoreChance = 0.05f;

// A level that no designer would make: any goals together, and obstacles strewn at random.
ArcadeLevel StrewnLevel()
{
    // Kinds are drawn from zero up to DirectionIce, so a kind added after it would not be strewn.
    constexpr int KindCount = static_cast<int>(BlockCellKind::DirectionIce) + 1;

    LevelBlock block;
    block.line = Random::Range(5, 15);
    const float density = Random::Range(0.1f, 0.6f);
    for (int line = 0; line < block.line; ++line)
    {
        for (int column = 0; column <= LastColumn; ++column)
        {
            if (Random::Chance(density))
                block.cellList.push_back({column, line, static_cast<BlockCellKind>(Random::Index(KindCount))});
        }
    }

    GoalList unused = EnumValues<GoalType>();
    GoalList goals;
    Lists::DrawUpTo(Random::Range(2, 9), unused, goals);

    IceConfig ice;
    ice.layers = {1, 2, 3, 1, 5, 1, 3, 2, 1};
    const int id = Random::Pick(std::array{0, 4, 17});
    return {id, LevelType::Collect, block.line, Random::Range(3, 13), {block}, goals, ice};
}

// A level of any stage, as the game would make it.
ArcadeLevel GeneratedLevel()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // GetArcadeLevel is given only a level index, so the stage has to be set first.
    player.SetCurrentStageIndex(Random::Range(0, player.StageCount()));
    return player.GetArcadeLevel(Random::Range(0, GameDefine::ArcadeStageLevel));
}

ArcadeLevel RushLevel()
{
    return GenerateLevel(GameMode::TenRush, 0, Random::Range(0, LongestRush));
}

class RandomPlayTest : public PuzzleTest
{
protected:
    void PlayLevels(int count, ArcadeLevel (*makeLevel)())
    {
        // A failed assertion in Play returns from Play alone, so this loop asks for failures
        // itself and stops at the first bad seed.
        for (int seed = 0; seed < count && !HasFailure(); ++seed)
        {
            SCOPED_TRACE(Format("seed {0}", seed));
            Random::Seed(seed);
            Store::DeleteAll();
            Player().SetCurrentGameMode(seed % 2 ? GameMode::Hero : GameMode::Normal);
            Play(makeLevel());
        }
        // Without a win and a revive the run would have left those paths untried.
        EXPECT_GT(m_Wins, 0);
        EXPECT_GT(m_RevivedLevels, 0);
    }

    void Play(const ArcadeLevel& level)
    {
        ASSERT_TRUE(level.IsSound());
        m_Rules = std::make_unique<ArcadeCollectHistory>(level);
        RandomPlay(*m_Rules).Begin();

        for (int move = 0, revives = 0; move < MostMoves && revives <= MostRevives && !HasFailure(); ++move)
        {
            ASSERT_EQ(RandomPlay::FindFault(*m_Rules), std::nullopt) << Board();
            if (Random::Chance(RestoreChance))
                ExpectRestoredAsSaved();

            // A revive is told by the board gaining lines during a move, so the count is taken
            // before it.
            const int lineCount = m_Rules->LineCount();
            if (!RandomPlay(*m_Rules).Move())
                break;
            revives += m_Rules->LineCount() > lineCount;
        }
        // Compared with the lines at the start, so a level counts once however often it was
        // revived.
        m_RevivedLevels += m_Rules->LineCount() > level.line;
        m_Wins += m_Rules->CheckGameComplete();
    }

    void ExpectRestoredAsSaved()
    {
        const std::string before = Describe();
        Restore();
        EXPECT_EQ(Describe(), before);
    }

    // All that play can change, but for the grass that green slimes still owe, which a restore forgives.
    std::string Describe() const
    {
        const ArcadeCollectHistory& rules = *m_Rules;
        std::string text =
            Format("{0}\n{1}\n{2} {3} {4} {5} {6} {7} {8}\n", rules.ToString(), Board(), rules.GetRemainFireFlyCount(),
                   rules.GetRemainGrassNum() - rules.m_RemainUnshowGrassNum, rules.GetRemainPlanetCount(),
                   rules.GetRemainTargetNum(), rules.GetRemainTargetFlipNum(), rules.GetRemainTargetIceNum(),
                   rules.GetRemainButterflyNum());
        for (const CellData* cell : Lists::Where(rules.m_UseCellDataList, &CellData::IsNotFind))
        {
            // The extra value is compared only for direction ice and for a door whose ice is gone.
            // Elsewhere 0 is written, so a difference there does not fail the test.
            const bool usesExtra = cell->m_IceType == IceType::DirectionIce || (cell->IsDoorIce() && !cell->IsIce());
            text += Format("{0},{1} ", usesExtra ? cell->m_IceExtra : 0, cell->m_FlipValue);
        }
        // A firefly without a cell gets 0, and its pair is not looked up.
        for (const auto& [kind, cell] : rules.m_FireFlyDic)
            text += Format("{0}:{1} ", kind, cell ? rules.m_FireFlyPairDic.at(kind) : 0);
        return text;
    }

    int m_Wins = 0;
    int m_RevivedLevels = 0;
};

using RandomPlaySoak = RandomPlayTest;
} // namespace

TEST_F(RandomPlayTest, StrewnLevelsStaySound)
{
    PlayLevels(40, StrewnLevel);
}

TEST_F(RandomPlaySoak, StrewnLevelsStaySound)
{
    PlayLevels(3000, StrewnLevel);
}

TEST_F(RandomPlaySoak, GeneratedLevelsStaySound)
{
    PlayLevels(2000, GeneratedLevel);
}

TEST_F(RandomPlaySoak, RushLevelsStaySound)
{
    PlayLevels(600, RushLevel);
    // PlayLevels sets Normal or Hero before it makes each level, so the mode must have changed
    // after that.
    EXPECT_EQ(Player().CurrentGameMode(), GameMode::TenRush);
}
