/*
 * Checks how a stack of blocks and a list of goals become an ArcadeLevel record. Block turns a
 * drawing of digits into cells, Build makes a record from that one block, and the tests then look
 * at the record's lists, at its JSON, or at the board that ArcadeCollectHistory sets up from it.
 * Cell positions are given as line and column, counted from zero. Where the builder chooses at
 * random, a test accepts each allowed result or builds many times.
 */
#include "app/definitions/BuiltInLevels.h"
#include "app/definitions/StorageKeys.h"
#include "engine/storage/Store.h"
#include "puzzle/levels/LevelJson.h"
#include "puzzle/model/Lists.h"
#include "puzzle/saving/SavedLevel.h"
#include "support/PuzzleTest.h"

namespace
{
using enum GoalType;

class LevelBuilderTest : public PuzzleTest
{
protected:
    // A block whose cells are drawn as the numbers of their kinds, with dots for plain cells.
    static LevelBlock Block(std::string_view drawing)
    {
        LevelBlock block;
        // Each piece between slashes is a line, even an empty one, so "//" adds lines with plain
        // cells only.
        for (const std::string& line : Strings::Split(drawing, '/'))
        {
            for (int column = 0; column < std::ssize(line); ++column)
            {
                // The digit is the numeric value of the kind: '0' is Blank, '1' Stone, '2' Grass,
                // '3' a slime slot and '4' Ice.
                if (line[column] != '.')
                    block.cellList.push_back({column, block.line, static_cast<BlockCellKind>(line[column] - '0')});
            }
            ++block.line;
        }
        return block;
    }

    static ArcadeLevel Build(const LevelBlock& block, const GoalList& goals, int id = 0, int fireFlies = 0)
    {
        return {id, LevelType::Collect, block.line, fireFlies, {block}, goals, std::nullopt};
    }
};
} // namespace

TEST_F(LevelBuilderTest, StacksBlocksIntoARecordThatSurvivesAsJson)
{
    IceConfig ice;
    ice.layers = {1, 1, 1, 3};
    const ArcadeLevel level(17, LevelType::Collect, 2, 0, {Block("0124"), Block("5678")}, {Grass, LeafY, FlowerPot},
                            ice);

    const std::string json =
        R"({"id":17,"type":1,"line":2,"preLayout":[[0,0,10,10,10,10,10,10,10],[10,10,0,10,10,10,10,10,10]],)"
        R"("stoneList":[[0,1]],"useNum":3,"usePosList":[0,1,11],)"
        R"("icePosDic":{"Ice":[[0,3,3]],"LeafY":[[1,1,1]],"DirectionIce":[[1,3,1]]},"flipList":[[1,0,100]],)"
        R"("collectTypeList":[1,5,2],"fireFlyDic":{},"cellPosDic":{"Grass":[[0,2]]},)"
        R"("planetDic":{"SlimeWeak":[{"type":3,"pos":[1,2],"size":1,"targetNum":3}]},"targetNumDic":{},)"
        R"("butterflyDic":{},"m_FlipDic":{"Infinite":[{"x":1,"y":0}]}})";
    EXPECT_EQ(ToJson(level), json);
    // Reading the text and writing it again shows that no field is lost in either direction.
    EXPECT_EQ(ToJson(FromJson<ArcadeLevel>(json)), json);
}

TEST_F(LevelBuilderTest, GrassKindsGoByColumnAndWaterReplacesTheBlocksIce)
{
    // Each of the nine columns gets both an ice and a grass cell, so the kind drawn depends on the
    // goals alone.
    LevelBlock block = Block("444444444");
    Lists::Append(block.cellList, Block("222222222").cellList);
    // Kinds are laid out in mirrored bands, with the first goal outermost and the last in the
    // centre. Three goals give widths 1, 2, 3, 2, 1, and two give 2, 5, 2. With no such goal the
    // grass cells are dropped and the ice stays.
    const std::pair<GoalList, const char*> cases[] = {
        {{}, "i i i i i i i i i"},
        {{Grass}, "gi gi gi gi gi gi gi gi gi"},
        {{Pond, Grass}, "pii pii gi gi gi gi gi pii pii"},
        {{Grass, Bubble, Pond}, "gi bi bi pii pii pii bi bi gi"},
    };
    for (const auto& [goals, expected] : cases)
    {
        // Saved progress is dropped first, so that one case's board cannot carry over into the
        // next.
        SavedLevel::DropProgress();
        std::string board = DrawnBoard::Of(ArcadeCollectHistory(Build(block, goals)));
        // The numbers are dealt at random, so only the letters can be compared.
        std::erase_if(board, [](char letter) { return std::isdigit(letter); });
        EXPECT_EQ(board, expected);
    }
}

TEST_F(LevelBuilderTest, FaultyBlockCellsDoNoHarm)
{
    LevelBlock block = Block("1");
    // These are a second cell on a taken place, a column past the last one, 8, and a line below a
    // block of one line. Each is skipped, which leaves the stone as the only used cell.
    Lists::Append(block.cellList,
                  {{0, 0, BlockCellKind::Blank}, {9, 0, BlockCellKind::Stone}, {0, 1, BlockCellKind::Ice}});
    const ArcadeLevel level = Build(block, {});
    EXPECT_EQ(level.useNum, 1);
    EXPECT_EQ(level.stoneList.size(), 1u);
    EXPECT_TRUE(level.icePosDic.empty());
    EXPECT_TRUE(level.IsSound());
}

TEST_F(LevelBuilderTest, InfiniteFlipsComeInEveryFifthLaterLevelWithoutFloorsOrButterflies)
{
    // Flips come at ids 17, 22 and so on, where id % 5 is 2. Id 12 fits the pattern but is too
    // early, and a floor or butterfly goal rules them out even at 17.
    const struct
    {
        int id;
        GoalList goals;
        bool hasFlips;
    } cases[] = {{17, {}, true},          {22, {}, true}, {12, {}, false}, {18, {}, false}, {17, {ReverseFloor}, false},
                 {17, {Butterfly}, false}};
    for (const auto& [id, goals, hasFlips] : cases)
        EXPECT_EQ(Build(Block("5.1"), goals, id).m_FlipDic.contains(FlipType::Infinite), hasFlips) << id;
}

TEST_F(LevelBuilderTest, CountsFireFliesAndButterflies)
{
    const ArcadeLevel level = Build(Block("1.1"), {ElfIce, Elf, ElfGhost, Butterfly}, 2, 10);
    // Ten flies over three kinds give 3 each, and the one left over goes to SuperIce.
    EXPECT_EQ(ToJson(level.fireFlyDic), R"({"Ice":3,"Common":3,"SuperIce":4})");
    EXPECT_EQ(level.butterflyDic.at(ButterflyType::Butterfly), 12);
    // With a butterfly goal the stones of the block become letter boxes, which are marked by a
    // negative target.
    EXPECT_TRUE(level.stoneList.empty());
    EXPECT_LT(level.planetDic.at(PlanetKind::LetterBox)[0].targetNum, 0);
    // One id higher means two more butterflies: 12 at id 2, 14 at id 3.
    EXPECT_EQ(Build(Block("1.1"), {Butterfly}, 3).butterflyDic.at(ButterflyType::Butterfly), 14);
}

TEST_F(LevelBuilderTest, TargetNumbersNeverPairAndAreNeverFiveOrTheCarnivalsDigit)
{
    Store::SetString(GameDefine::IsNumberCarnivalTurnOn, "1");
    Store::SetInt(GameDefine::NumberCarnivalCurrentNum, 3);
    for (int build = 0; build < Tries; ++build)
    {
        const ArcadeLevel level = Build(Block("00000000///////////"), GoalList(5, Number));
        // Five goals ask for five digits, but only four fit. Without 3 and 5, one digit can come
        // from each of 1/9, 2/8 and 4/6, and 7 stands alone.
        EXPECT_EQ(level.targetNumDic.size(), 4u);
        for (const auto& [digit, count] : level.targetNumDic)
        {
            EXPECT_TRUE(digit != 3 && digit != 5 && !level.targetNumDic.contains(10 - digit)) << digit;
            EXPECT_EQ(count, 10);
        }
    }
}

TEST_F(LevelBuilderTest, PondsAndFloorsComeInMirroredPairsOnFreeCells)
{
    // Lines 2 to 4 leave only the centre free of block cells; lines 5 to 7 only columns 1 and 7.
    const LevelBlock block = Block("//0000/000000/000000/0.0000/000000/000000//");
    const ArcadeLevel ponds = Build(block, {FrogPond});
    EXPECT_THAT(ponds.cellPosDic.at(GrassType::FrogPond),
                testing::UnorderedElementsAre(CellPos{2, 4}, CellPos{5, 1}, CellPos{5, 7}));
    EXPECT_EQ(ponds.icePosDic.at(IceType::Frog).size(), 3u);

    EXPECT_THAT(Build(block, {ReverseFloor}).flipList.size(), testing::AnyOf(1u, 2u));
    EXPECT_TRUE(Build(block, {FrogPond, ReverseFloor}).flipList.empty());
}

TEST_F(LevelBuilderTest, SlimesShareTheSlotsThatHaveNumbersBesideThem)
{
    for (int build = 0; build < Tries; ++build)
    {
        // There are five slots. The one at {0, 0} has only blanks around it and is left out, while
        // {0, 3} has five numbers beside it and {0, 8} has one.
        const ArcadeLevel level = Build(Block("30.3.3.03/00......0/3........"), {SlimeY, SlimeB});
        std::map<CellPos, int> targets;
        for (const PlanetConfig& slime : Lists::Flatten(level.planetDic))
            targets[slime.pos] = slime.targetNum;

        EXPECT_EQ(level.planetDic.size(), 2u);
        // Has to come before the lookups below, because operator[] on a map adds a missing
        // position.
        EXPECT_EQ(targets.size(), 4u);
        EXPECT_FALSE(targets.contains({0, 0}));
        EXPECT_THAT((targets[{0, 3}]), testing::AnyOf(4, 5));
        EXPECT_EQ((targets[{0, 8}]), 1) << "one number beside it must not give a target of none";
    }
}

TEST_F(LevelBuilderTest, TheBuiltInLevelsLoadWithTheirGoals)
{
    const struct
    {
        int stage, level, grass, fireFlies, slimes;
    } cases[] = {{0, 0, 6, 0, 0}, {0, 5, 38, 5, 0}, {1, 0, 6, 0, 1}};
    for (const auto& [stage, level, grass, fireFlies, slimes] : cases)
    {
        SavedLevel::DropProgress();
        const ArcadeLevel record = FromJson<ArcadeLevel>(*GameDefine::GetArcadeLevel(stage, level)).value();
        // Stops the test here, since the rules below are built from this record.
        ASSERT_TRUE(record.IsSound());

        const ArcadeCollectHistory rules(record, *GameDefine::GetDataHistory(stage, level));
        // The built-in history is passed along with the record, so the level counts as already
        // entered.
        EXPECT_FALSE(rules.m_IsFirstEnter);
        EXPECT_EQ(rules.GetRemainGrassNum(), grass);
        EXPECT_EQ(rules.GetRemainFireFlyCount(), fireFlies);
        EXPECT_EQ(rules.GetRemainPlanetCount(), slimes);
    }
}
