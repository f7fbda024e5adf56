/*
 * Checks how levels are put together from tables of stages and blocks. A test either writes its
 * own JSON tables with Supply or SupplyBlocks, or runs on the game's own, and then asks the player
 * data for a stack of blocks, a whole level or a table entry. Supplied tables must be in place
 * before Player() first runs. Because much of the output is random, tests repeat a draw and check
 * a rule each time, or gather the results in a set. Merging one block into another is tested apart
 * from the player data, on single lines drawn as letters.
 */
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "puzzle/generator/BlockMerge.h"
#include "puzzle/generator/LevelLibrary.h"
#include "puzzle/levels/LevelJson.h"
#include "puzzle/model/Lists.h"
#include "support/GeneratedLevels.h"
#include "support/GlobalsTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
using enum GoalType;
using testing::ElementsAre;
using testing::HasSubstr;

// Enough draws for a set to collect each possible result: with three equally likely results, 30
// draws miss one of them about once in 60,000 runs.
constexpr int Tries = 30;

class LevelGeneratorTest : public GlobalsTest
{
protected:
    using Blocks = std::vector<LevelBlock>;

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    // In place of the game's own. To be called before the player is first asked for.
    void Supply(std::string_view table, std::string_view json)
    {
        // The table name is a resource path without its extension, so the LevelLibrary paths can
        // be passed as they are.
        Files::Write(Format("{0}/data/{1}.json", m_Content.Path(), table), json);
        Resources::AddFolder(m_Content.Path());
    }

    // Blocks of three lines only, so that a level's height is known.
    void SupplyBlocks(std::vector<std::pair<BlockConfig, std::vector<BlockCell>>> blocks)
    {
        // The heads are rows with negative ids, and -1, -2 and -3 have one, two and three lines.
        // They get a row but no file of cells.
        std::vector<BlockConfig> table = {{.id = -1, .l = 1}, {.id = -2, .l = 2}, {.id = -3, .l = 3}};
        for (auto& [row, cells] : blocks)
        {
            // Overrides whatever the test wrote, because the expected heights are worked out for
            // blocks of three lines.
            row.l = 3;
            table.push_back(row);
            // A block is spread over two places: its row goes into the shared table, its cells
            // into a file whose path is formed from the id. The two must agree on id and line
            // count.
            Supply(Format(LevelLibrary::BlockPath, row.id), ToJson(LevelBlock{row.id, row.l, 0, {}, cells}));
        }
        Supply(LevelLibrary::BlockTablePath, ToJson(table));
    }

    static Blocks Stack(const GoalList& goals, int lines, int levelIndex, const ArcadeStage& stage = {})
    {
        Blocks blocks;
        // CreateCollectData fills the list passed to it and returns the height. Checking the two
        // against each other here covers each test that stacks blocks.
        const int total = Player().CreateCollectData(stage, goals, blocks, lines, levelIndex);
        EXPECT_EQ(total, Sum(blocks, &LevelBlock::line));
        return blocks;
    }

    template <class Count>
    static int Sum(const Blocks& blocks, Count count)
    {
        // std::invoke accepts a member pointer such as &LevelBlock::line as well as a lambda. A
        // lambda that returns bool adds 0 or 1, which turns the sum into a count.
        int sum = 0;
        for (const LevelBlock& block : blocks)
            sum += std::invoke(count, block);
        return sum;
    }

    static bool Holds(const LevelBlock& block, BlockCellKind kind)
    {
        return std::ranges::count(block.cellList, kind, &BlockCell::kind) > 0;
    }

    static int CountHolding(const Blocks& blocks, BlockCellKind kind)
    {
        // Counts blocks, not cells: a block with five stones adds one.
        return Sum(blocks, [kind](const LevelBlock& block) { return Holds(block, kind); });
    }

    TempFolder m_Content;
};

// One line of cells. Each letter is a kind, in the order of BlockCellKind, and '%' is grass under ice.
constexpr std::string_view KindLetters = "_#g@i~LUD";

LevelBlock LineOf(std::string_view drawing)
{
    // The drawing may use only the letters of KindLetters, '%' and '.', since a letter's index
    // there becomes its kind. A '.' leaves the column without a cell.
    LevelBlock block{.line = 1, .typeList = {}, .cellList = {}};
    for (int column = 0; column < std::ssize(drawing); ++column)
    {
        // A '%' gives two cells in the same column, first the ice and then the grass, so DrawingOf
        // shows an untouched one as "ig".
        for (const char letter : drawing[column] == '%' ? "ig" : drawing.substr(column, 1))
        {
            if (letter != '.')
                block.cellList.push_back({column, 0, static_cast<BlockCellKind>(KindLetters.find(letter))});
        }
    }
    return block;
}

std::string DrawingOf(const LevelBlock& block)
{
    // Cells of one column are joined in list order, so "gL" means that the grass cell comes before
    // the leaf in cellList. The line of a cell is ignored, as these blocks have just one.
    std::vector<std::string> columns(GameDefine::ColumnNum);
    for (const BlockCell& cell : block.cellList)
        columns[cell.column] += KindLetters[static_cast<int>(cell.kind)];
    std::ranges::replace(columns, std::string(), std::string("."));
    return Strings::Join(columns, " ");
}
} // namespace

// With blocks of three lines, n blocks and their heads make 5n + 4 lines below level 3 and 4n + 3
// lines from level 3 on. The stack stops at the first n that reaches the lines asked for. At level
// 3 of stage 0 that is 10 lines: one block gives 7, two give 11.
TEST_F(LevelGeneratorTest, LevelsGrowWithTheirIndexUpToThirtyLines)
{
    Supply(LevelLibrary::StagePath, R"([{"id":0,"goalConfig":{"0":[[48]]}}, {"id":1,"goalConfig":{"0":[[48]]}}])");
    Supply(LevelLibrary::RushStagePath, R"({"goalConfig":{"0":[[48]]}})");
    SupplyBlocks({{{.id = 0, .g = 1}, {}}, {{.id = 1, .g = 1, .i = 1}, {}}});

    // Blocks are added for as long as the heads still fit, so a level ends up taller than the lines asked for.
    const struct
    {
        GameMode mode;
        // Here lines is the height that results; the height asked for stands in the remark behind
        // each case.
        int stage, level, lines;
    } cases[] = {
        {GameMode::Normal, 0, 0, 9},    // 8
        {GameMode::Normal, 0, 3, 11},   // 10
        {GameMode::Normal, 0, 29, 27},  // 26
        {GameMode::Normal, 0, 49, 31},  // 30
        {GameMode::Normal, 1, 0, 19},   // 16
        {GameMode::Normal, 1, 4, 27},   // 24
        {GameMode::Normal, 1, 20, 31},  // 30
        {GameMode::Hero, 0, 5, 19},     // 18
        {GameMode::TenRush, 0, 999, 23} // 20
    };
    for (const auto& [mode, stage, level, lines] : cases)
        EXPECT_EQ(GenerateLevel(mode, stage, level).line, lines) << Format("{0} {1}-{2}", mode, stage, level);
}

TEST_F(LevelGeneratorTest, GoalListsTakeTurnsFromTheirStartLevel)
{
    // The keys are start levels and the numbers are goals, where 48 is Grass, 50 is Pond, 51 is
    // Number and 52 is Elf.
    const auto stage =
        FromJson<ArcadeStage>(R"({"goalConfig":{"2":[[48]], "10":[[49],[50],[51,52]], "20":[]}})").value();

    // Level 1 lies before the first key, 2, so it has no goals.
    EXPECT_THAT(Player().GetGoalTypeList(stage, 1), ElementsAre());
    EXPECT_THAT(Player().GetGoalTypeList(stage, 9), ElementsAre(Grass));
    // Level 14 is four past key 10, which has three lists: 4 % 3 = 1 picks the second one, [50].
    EXPECT_THAT(Player().GetGoalTypeList(stage, 14), ElementsAre(Pond));
    // The list under 20 is empty, so level 21 still counts from key 10: 11 % 3 = 2 picks [51,52].
    EXPECT_THAT(Player().GetGoalTypeList(stage, 21), ElementsAre(Number, Elf));
}

TEST_F(LevelGeneratorTest, AStageThatIsNotInTheTableIsTheLast)
{
    Supply(LevelLibrary::StagePath, R"([{"id":0}, {"id":2}, {"id":7}])");
    // Index 1 falls into the gap between ids and -1 lies below them, and both give the last row,
    // 7. Index 50 gives id 2, so a large index does not simply end at the last row.
    for (const auto& [index, id] : {std::pair(0, 0), {1, 7}, {2, 2}, {50, 2}, {-1, 7}})
        EXPECT_EQ(Player().GetArcadeStage(index).id, id) << index;
}

TEST_F(LevelGeneratorTest, AStoredLevelComesBackUnlessDamagedButTheTutorialComesFirst)
{
    // Generating also stores the level, which is why the next call returns the same JSON.
    const std::string generated = ToJson(GenerateLevel(GameMode::Normal, 0, 6));
    EXPECT_EQ(ToJson(Player().GetArcadeLevel()), generated);

    // With stage 0 and level 0 unlocked, a call without an index gives the guide level. The stored
    // level is not lost by this: asking for level 6 still returns it.
    Player().SetUnlockedStageIndex(0);
    Player().SetUnlockedLevelIndex(0);
    EXPECT_EQ(Player().GetArcadeLevel().type, LevelType::Guide);
    EXPECT_EQ(ToJson(Player().GetArcadeLevel(6)), generated);

    // Text that is not JSON counts as no stored level, so level 7 is generated and stored in its
    // place.
    PlayerPrefsUtil::SetString(Player().StageKey(GameDefine::ArcadeCollectLevel), "{damaged");
    EXPECT_EQ(Player().GetArcadeLevel(7).id, 7);
    // The stored level wins over the index: level 8 is asked for, but the sound level 7 just
    // stored comes back.
    EXPECT_EQ(Player().GetArcadeLevel(8).id, 7);
}

TEST_F(LevelGeneratorTest, FireFliesGrowWithTheLevelButFewerBringIce)
{
    Supply(LevelLibrary::StagePath, R"([{"id":0}, {"id":1,"goalConfig":{"0":[[52]], "10":[[52],[53]]}}])");
    const auto countsAt = [](int level) {
        std::set<int> counts;
        // Only the first kind of fire fly is read, as each of these levels has a single goal.
        // ElementsAre on the set then demands that each count turns up and no other does.
        for (int attempt = 0; attempt < Tries; ++attempt)
            counts.insert(GenerateLevel(GameMode::Normal, 1, level).fireFlyDic.begin()->second);
        return counts;
    };
    EXPECT_THAT(countsAt(2), ElementsAre(6, 7));
    EXPECT_THAT(countsAt(10), ElementsAre(9, 10, 11));
    // Level 11 takes the second list under key 10, goal 53, while level 10 takes the first, goal
    // 52. The drop from 9-11 to a fixed 9 therefore comes from the goal and not from the level.
    EXPECT_THAT(countsAt(11), ElementsAre(9));
}

TEST_F(LevelGeneratorTest, BlocksStandBetweenHeadsWithNumbersBetweenThem)
{
    // With a single block in the table, each chosen place shows id 0, and only the choice of heads
    // varies.
    SupplyBlocks({{{.id = 0, .g = 1}, {}}});
    const auto idsOf = [](int lines, int level) {
        std::vector<int> ids;
        std::ranges::transform(Stack({Grass}, lines, level), std::back_inserter(ids), &LevelBlock::id);
        return ids;
    };
    // Two heads of three lines already give 6, which covers 5, so no block is placed.
    EXPECT_THAT(idsOf(5, 0), ElementsAre(-3, -3));
    EXPECT_THAT(idsOf(8, 0), ElementsAre(-3, 0, -3));
    // One block would give 3 + 3 + 3 = 9 lines. The second brings a two-line head with it and
    // makes 14.
    EXPECT_THAT(idsOf(12, 2), ElementsAre(-3, 0, -2, 0, -3));
    // From level 3 the heads shrink to two lines at the ends and one between blocks. Two blocks
    // give 11, one short of 12, so a third is added for 15.
    EXPECT_THAT(idsOf(12, 3), ElementsAre(-2, 0, -1, 0, -1, 0, -2));
}

TEST_F(LevelGeneratorTest, StonesIceAndSlimesKeepToTheirQuotas)
{
    // A marker that stands for the number of chosen blocks, which is known only after stacking.
    constexpr int Every = -1;
    ArcadeStage stage;
    // Stones start at level 10 and ice at level 20. Butterflies bring stones at level 3 all the
    // same, and Hero mode has its own starts: stones at level 5 and ice at level 4 in the cases
    // below.
    stage.obstacleConfig = {{ObstacleType::Stone, 10}, {ObstacleType::Ice, 20}};

    const struct
    {
        GameMode mode;
        GoalList goals;
        int lines, level, stones, ice, slimes;
    } cases[] = {
        {GameMode::Normal, {Grass}, 30, 9, 0, 0, 0},      {GameMode::Normal, {Grass}, 30, 10, 2, 0, 0},
        {GameMode::Normal, {Grass}, 22, 20, 1, Every, 0}, {GameMode::Normal, {Elf}, 10, 10, 0, 0, 0},
        {GameMode::Normal, {Butterfly}, 30, 3, 4, 0, 0},  {GameMode::Normal, {SlimeY}, 30, 3, 0, 0, 4},
        {GameMode::Normal, {SlimeB}, 18, 10, 1, 0, 3},    {GameMode::Hero, {Elf}, 30, 4, 0, Every, 0},
        {GameMode::Hero, {SlimeG}, 30, 5, 2, Every, 4},
    };
    for (const auto& [mode, goals, lines, level, stones, ice, slimes] : cases)
    {
        SCOPED_TRACE(Format("{0}, level {1}: {2}", mode, level, NameOfGoals(goals)));
        Player().SetCurrentGameMode(mode);
        // Stops at the first failure so that one broken case does not repeat its message for each
        // attempt.
        for (int attempt = 0; attempt < Tries && !HasFailure(); ++attempt)
        {
            const Blocks blocks = Stack(goals, lines, level, stage);
            // Heads stand at both ends and between blocks, so n blocks make a list of 2n + 1
            // entries, and halving it gives n.
            const int chosen = std::ssize(blocks) / 2;
            EXPECT_EQ(CountHolding(blocks, BlockCellKind::Stone), stones);
            EXPECT_EQ(CountHolding(blocks, BlockCellKind::Ice), ice == Every ? chosen : ice);
            EXPECT_EQ(CountHolding(blocks, BlockCellKind::PlanetSlot), slimes);
            // Stones stay off the first and last chosen blocks, at the second and the second to
            // last entry, when enough blocks lie between. With 4 chosen and 2 stones the rule
            // holds; with 3 chosen a stone may have to stand at an end.
            if (chosen >= stones + 2)
            {
                EXPECT_FALSE(Holds(blocks[1], BlockCellKind::Stone) || Holds(blocks.end()[-2], BlockCellKind::Stone));
            }
        }
    }
}

TEST_F(LevelGeneratorTest, PotsAvoidStonesAndMakeRoomForOtherGoals)
{
    ArcadeStage stony;
    stony.obstacleConfig = {{ObstacleType::Stone, 0}};
    std::set<int> amongBoxes;
    for (int attempt = 0; attempt < Tries; ++attempt)
    {
        const Blocks garden = Stack({Grass, FlowerPot, LeafY}, 30, 5, stony);
        // At 30 lines two blocks hold stones, and these two get no pots. Leaves go on each chosen
        // block, stones or not.
        EXPECT_EQ(CountHolding(garden, BlockCellKind::FlowerPot), std::ssize(garden) / 2 - 2);
        EXPECT_EQ(CountHolding(garden, BlockCellKind::LeafIce), std::ssize(garden) / 2);

        const Blocks arrows = Stack({DirectionIce, FlowerPot}, 30, 5);
        // Next to direction ice only half of the chosen blocks get pots, rounded down.
        EXPECT_EQ(CountHolding(arrows, BlockCellKind::FlowerPot), std::ssize(arrows) / 2 / 2);

        // Every block holds letter boxes, so one of them has to do; and a pot may fall on a box.
        amongBoxes.insert(CountHolding(Stack({Butterfly, FlowerPot}, 12, 5), BlockCellKind::FlowerPot));
    }
    // Only the highest count is fixed: a pot that falls on a box is lost, so a single stack may
    // show none.
    EXPECT_EQ(std::ranges::max(amongBoxes), 1);
}

TEST(BlockMerge, EachKindOfCellYieldsOrHoldsItsPlace)
{
    const struct
    {
        // The type of one merge function serves for both, so AddFlowerPots and AddLeaves must keep
        // the same signature.
        decltype(&BlockMerge::AddLeaves) merge;
        const char *target, *overlay;
        bool hasPonds;
        const char* merged;
    } cases[] = {
        {BlockMerge::AddFlowerPots, "_#g@i~D%.", "UUUUUUUUU", false, "_ # U U U U U U U"},
        {BlockMerge::AddFlowerPots, "_#g@i~D%.", "........U", false, "_ # g . i ~ D ig U"},
        {BlockMerge::AddFlowerPots, "_#g@i~D%.", "........U", true, "_ # g . . ~ . . U"},
        {BlockMerge::AddLeaves, "_#g@i~D%U", "LLLLLLLLL", false, "_ # gL @ L ~L DL gL U"},
        {BlockMerge::AddLeaves, "gi%......", "L.L.....L", true, "g . g . . . . . L"},
    };
    // A full overlay shows what yields: pots replace all but blanks and stones, while leaves
    // replace ice, join grass, and stop at slots and pots. The sparse overlays show changes in
    // columns that receive nothing: adding pots removes the slot, and with ponds the ice and
    // direction ice go too, along with grass that lay under ice.
    for (const auto& [merge, target, overlay, hasPonds, merged] : cases)
    {
        LevelBlock block = LineOf(target);
        merge(block, LineOf(overlay), hasPonds);
        EXPECT_EQ(DrawingOf(block), merged) << overlay << " on " << target;
    }
}

TEST_F(LevelGeneratorTest, IceTablesAreChosenByModeAndLevel)
{
    Supply(LevelLibrary::IceTablePath,
           R"([{"minLevel":0,"maxLevel":5,"hardMinLevel":5,"hardMaxLevel":9,"layers":[2]}])");
    Supply(LevelLibrary::DirectionIceTablePath, "[[0,1,2,3,4], [5,6,7,8]]");

    // The upper bound is exclusive: 0 to 5 covers level 4 but not 5. Hero mode reads the hard
    // bounds instead, where 5 is the first level covered.
    EXPECT_TRUE(Player().GetIceConfig(4));
    EXPECT_FALSE(Player().GetIceConfig(5));
    Player().SetCurrentGameMode(GameMode::Hero);
    EXPECT_FALSE(Player().GetIceConfig(4));
    EXPECT_TRUE(Player().GetIceConfig(5));

    std::set<std::pair<bool, size_t>> drawn;
    // The two lists differ in length, so the size tells which one was drawn. Without the flag
    // either may come; with it only the list of four does.
    for (int attempt = 0; attempt < Tries; ++attempt)
        drawn.emplace(attempt % 2, Player().GetDirectionIIceConfig(attempt % 2).size());
    EXPECT_THAT(drawn, ElementsAre(std::pair(false, 4), std::pair(false, 5), std::pair(true, 4)));
}

TEST_F(LevelGeneratorTest, ATableThatLacksABlockStillGivesALevelAndIsReported)
{
    // No row has a slime slot, and the pots fit only blocks of three lines.
    SupplyBlocks({{{.id = 0, .g = 1}, {}}, {{.id = 1, .w = 1}, {{4, 1, BlockCellKind::FlowerPot}}}});

    EXPECT_GE(Sum(Stack({Grass, SlimeY}, 30, 5), &LevelBlock::line), 30);
    // Taking the errors also empties the log, so the check further down sees only its own message.
    EXPECT_THAT(Log::TakeContentErrors(), ElementsAre(HasSubstr("Grass SlimeY")));

    LevelBlock thin = Player().GetLevelBlock(-1);
    // The last row of the table is the one with pots. Its block has three lines and the target
    // one, so nothing is merged and the target stays empty.
    Player().DealSlimeWeak(thin, {LevelLibrary::BlockTable().back()}, false);
    EXPECT_THAT(thin.cellList, ElementsAre());
    EXPECT_THAT(Log::TakeContentErrors(), ElementsAre(HasSubstr("flower pots")));
}

TEST_F(LevelGeneratorTest, DamagedTablesAreReportedAndStopNothing)
{
    Supply(LevelLibrary::StagePath, "[{");
    Supply(LevelLibrary::BlockTablePath, R"([{"id":-1,"l":0}])");

    EXPECT_TRUE(Player().GetArcadeLevel(10).IsSound());
    // Other tables may complain as well once these two are damaged, so only the two expected
    // messages are required.
    EXPECT_THAT(Log::TakeContentErrors(), testing::IsSupersetOf({HasSubstr("Prefab/stage"), HasSubstr("no lines")}));
}
