// The game's own stages, blocks and ice tables keep the rules of docs/levels.md. A goal for which a level has no
// cells is silently absent, so nothing else would show such a slip.

#include "app/storage/PlayerDataModule.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "puzzle/generator/LevelLibrary.h"
#include "puzzle/model/Lists.h"
#include "support/GeneratedLevels.h"
#include "support/GlobalsTest.h"
#include "support/GoalBot.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
using enum GoalType;
using GameDefine::ArcadeStageLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int StageCount = 40;
constexpr int RushLevelsChecked = 150;
// The most goals a list may bring, counting the grass that green slimes add.
constexpr int GoalSlots = 4;
constexpr int FirstLevelWithRevive = 15;

// What is left of a goal when play begins. Zero means that the level lacks it, and a goal without
// a case also gives zero, so FaultsOf reports it.
int CountOfGoal(const ArcadeCollectHistory& rules, GoalType goal)
{
    switch (goal)
    {
    // Grass that slimes will grow is no substitute for the level's own.
    case Grass: return rules.GetRemainGrassNum(GrassType::Grass) - rules.m_RemainUnshowGrassNum;
    case Bubble: return rules.GetRemainGrassNum(GrassType::Bubble);
    case Pond: return rules.GetRemainGrassNum(GrassType::Pond);
    case FrogPond: return rules.GetRemainGrassNum(GrassType::FrogPond);
    case Number: return rules.GetRemainTargetNum();
    case Elf: return rules.GetRemainFireFlyCount(FireFlyType::Common);
    case ElfIce: return rules.GetRemainFireFlyCount(FireFlyType::Ice);
    case ElfGhost: return rules.GetRemainFireFlyCount(FireFlyType::SuperIce);
    case SlimeY: return rules.GetRemainPlanetCount(PlanetKind::planet1);
    case SlimeB: return rules.GetRemainPlanetCount(PlanetKind::planet2);
    case SlimeG: return rules.GetRemainPlanetCount(PlanetKind::planet3);
    case FlowerPot: return rules.GetRemainPlanetCount(PlanetKind::SlimeWeak);
    case LeafY: return rules.GetRemainTargetIceNum(IceType::LeafY);
    case DirectionIce: return rules.GetRemainTargetIceNum(IceType::DirectionIce);
    case Butterfly: return rules.GetRemainButterflyNum();
    case ReverseFloor: return rules.GetRemainTargetFlipNum();
    }
    return 0;
}

// A LetterBox needs 6 cells with a number around it, a SlimeWeak 5 and other bodies 2. FaultsOf
// calls a body with fewer hemmed in.
int FewestNumbersAround(PlanetKind kind)
{
    return kind == PlanetKind::LetterBox ? 6 : kind == PlanetKind::SlimeWeak ? 5 : 2;
}

int NumbersAround(const ArcadeCollectHistory& rules, CellPos pos)
{
    return std::ranges::count_if(rules.FindAroundCellList(pos), &CellData::HasValue);
}

// Whether every cell can be reached from the top left one without crossing a stone or a body.
bool HasNoPocket(const ArcadeCollectHistory& rules)
{
    std::set<CellPos> reached = {{0, 0}};
    for (std::vector<CellPos> open = {{0, 0}}; !open.empty();)
    {
        const CellPos from = Lists::TakeAt(open, open.size() - 1);
        for (const CellPos step : Direction::m_Direction4IntArray)
        {
            const CellData* cell = rules.GetCellData(from + step);
            // Insert succeeds only for a cell not met before, so each is opened once and the
            // search ends.
            if (cell && !cell->IsStone() && reached.insert(cell->m_Pos).second)
                open.push_back(cell->m_Pos);
        }
    }
    // Reached cells and stones must add up to the whole board: with 90 cells and 6 stones, 84 have
    // to be reached, and 83 means that one is closed in.
    return std::ssize(reached) + std::ranges::count_if(rules.m_UseCellDataList, &CellData::IsStone) ==
           rules.LineCount() * GameDefine::ColumnNum;
}

// What is wrong with a level as it begins.
std::vector<std::string> FaultsOf(const ArcadeLevel& level, const GoalList& goals)
{
    // Stops here, so that no rules are built from an unsound record.
    if (!level.IsSound())
        return {"its record is unsound"};

    // Content errors already logged, such as while the level was generated, head the list of
    // faults.
    std::vector<std::string> faults = Log::TakeContentErrors();
    // Adds a fault and goes on, so one run reports several. The subject fills the placeholder, and
    // texts without one leave it empty.
    const auto require = [&](bool holds, std::string_view fault, const FormatArg& subject = "") {
        if (!holds)
            faults.push_back(Format(fault, subject));
    };

    const ArcadeCollectHistory rules(level);
    require(!rules.CheckGameComplete(), "it is already complete");
    require(HasNoPocket(rules), "it has a walled-off pocket");
    // The level as the rules hold it is compared with the one given, so ice that was replaced on
    // the way shows up.
    require(rules.m_ArcadeLevel.icePosDic == level.icePosDic, "its direction ice had to stand in as other ice");
    require(std::ssize(level.targetNumDic) == std::ranges::count(goals, Number), "it lacks a target number");
    for (const GoalType goal : goals)
        require(CountOfGoal(rules, goal) > 0, "it has no {0}", goal);
    for (const auto& [kind, bodies] : level.planetDic)
    {
        require(std::ssize(bodies) <= PlanetConfig::MaxBodiesOfKind, "it has too many of {0}", kind);
        for (const PlanetConfig& body : bodies)
            require(NumbersAround(rules, body.pos) >= FewestNumbersAround(kind), "a {0} is hemmed in", kind);
    }
    return faults;
}

// One cell of the kind in one of the columns is enough, on whichever line.
bool HoldsIn(const LevelBlock& block, BlockCellKind kind, const std::vector<int>& columns)
{
    return std::ranges::any_of(block.cellList, [&](const BlockCell& cell) {
        return cell.kind == kind && Lists::Contains(columns, cell.column);
    });
}

class LevelContentTest : public GlobalsTest
{
protected:
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    static GoalList GoalsOf(int stage, int level)
    {
        return Player().GetGoalTypeList(Player().GetArcadeStage(stage), level);
    }

    static void ExpectPlayable(GameMode mode, int stage, int levelIndex)
    {
        // Has to come first: the goals below are read from the current stage, which this call
        // sets.
        const ArcadeLevel level = GenerateLevel(mode, stage, levelIndex);
        const GoalList goals = Player().GetGoalTypeList(Player().GetArcadeStage(), levelIndex);
        EXPECT_THAT(FaultsOf(level, goals), IsEmpty())
            << Format("{0} stage {1} level {2}: {3}", mode, stage, levelIndex, NameOfGoals(goals));
    }

    static void SweepLevels(int seed, int stride)
    {
        SCOPED_TRACE(Format("seed {0}", seed));
        Random::Seed(seed);
        for (const GameMode mode : {GameMode::Normal, GameMode::Hero})
        {
            for (int progress = 0; progress < StageCount * ArcadeStageLevel; progress += stride)
                ExpectPlayable(mode, progress / ArcadeStageLevel, progress % ArcadeStageLevel);
        }
        // Rush levels are not split into stages, so the index runs on. A stride of 11 checks 14 of
        // them, from 0 to 143.
        for (int level = 0; level < RushLevelsChecked; level += stride)
            ExpectPlayable(GameMode::TenRush, 0, level);
    }

    // Of the first so many levels of Normal mode.
    static double BotWinRate(int levels, int passes)
    {
        int wins = 0;
        for (int game = 0; game < levels * passes; ++game)
        {
            // Each pass goes through the levels again: with 15 levels, game 16 plays level 1.
            const int progress = game % levels;
            ArcadeCollectHistory rules(
                GenerateLevel(GameMode::Normal, progress / ArcadeStageLevel, progress % ArcadeStageLevel));
            wins += GoalBot::Play(rules);
        }
        return static_cast<double>(wins) / (levels * passes);
    }
};

using LevelContentSoak = LevelContentTest;
} // namespace

TEST_F(LevelContentTest, GoalListsFitTheGoalBarAndGetAlong)
{
    std::vector<ArcadeStage> stages = LevelLibrary::Stages();
    ASSERT_EQ(std::ssize(stages), StageCount);
    stages.push_back(LevelLibrary::RushStage());

    std::set<GoalType> used;
    for (const ArcadeStage& stage : stages)
    {
        std::set<GoalType> ofStage;
        for (const GoalList& goals : Lists::Flatten(stage.goalConfig))
        {
            SCOPED_TRACE(Format("stage {0}: {1}", stage.id, NameOfGoals(goals)));
            const auto has = [&](auto... wanted) { return (Lists::Contains(goals, wanted) || ...); };
            // Green slimes without a grass goal take one slot more, as they bring grass with them.
            // Such a list may hold 4 - 1 = 3 goals.
            EXPECT_LE(std::ssize(goals) + (has(SlimeG) && !has(Grass)), GoalSlots);
            EXPECT_FALSE(has(FlowerPot) && has(SlimeY, SlimeG, SlimeB));
            // Two colours of slime may meet, but not all three.
            EXPECT_FALSE(has(SlimeY) && has(SlimeG) && has(SlimeB));
            EXPECT_FALSE(has(DirectionIce) && has(LeafY, Pond, Bubble));
            ofStage.insert(goals.begin(), goals.end());
        }
        EXPECT_THAT(stage.goalList, testing::UnorderedElementsAreArray(ofStage));
        // Merging moves goals out of ofStage, so the comparison with goalList has to come before
        // it.
        used.merge(ofStage);
    }
    EXPECT_EQ(used.size(), EnumValues<GoalType>().size());
}

TEST_F(LevelContentTest, TheOpeningMatchesTheTutorialAndEachGoalIsFirstMetAlone)
{
    for (const int level : {0, 1, 2, 3})
        EXPECT_THAT(GoalsOf(0, level), ElementsAre(Grass));
    EXPECT_THAT(GoalsOf(0, 5), UnorderedElementsAre(Elf, Grass));
    EXPECT_THAT(GoalsOf(1, 0), UnorderedElementsAre(Grass, SlimeY));

    // The tutorial explains these itself.
    std::set<GoalType> known = {Grass, Elf, SlimeY};
    for (int progress = 0; progress < StageCount * ArcadeStageLevel; ++progress)
    {
        const GoalList goals = GoalsOf(progress / ArcadeStageLevel, progress % ArcadeStageLevel);
        EXPECT_FALSE(progress < FirstLevelWithRevive && Lists::Contains(goals, Number));
        // Insert gives true only the first time a goal is met. A list of two that holds a new goal
        // fails, while the same goal alone passes and is known from then on.
        for (const GoalType goal : goals)
            EXPECT_FALSE(known.insert(goal).second && goals.size() > 1) << EnumName(goal);
    }
}

TEST_F(LevelContentTest, BlocksServeEveryKindOfGrassAndEveryIcePattern)
{
    // A band is served by grass in one of its columns. Rows with g at 0 are exempt, as are those
    // with i at 0 from the ice patterns.
    const std::vector<std::vector<int>> grassBands = {{0, 8}, {1, 7}, {3, 4, 5}};
    for (const BlockConfig& row : LevelLibrary::BlockTable())
    {
        const LevelBlock& block = LevelLibrary::Block(row.id);
        for (const std::vector<int>& band : grassBands)
            EXPECT_TRUE(row.g == 0 || HoldsIn(block, BlockCellKind::Grass, band)) << "block " << row.id;
        for (const std::vector<int>& pattern : LevelLibrary::DirectionIceTable())
            EXPECT_TRUE(row.i == 0 || HoldsIn(block, BlockCellKind::Ice, pattern)) << "block " << row.id;
    }
    EXPECT_LT(Player().GetDirectionIIceConfig(true).size(), 5u);
}

TEST_F(LevelContentTest, EveryClassOfBlockHasSeveralAndEveryHeightItsOverlays)
{
    // Keyed by whether g, i, s and e are above zero. Four flags give 2 * 2 * 2 * 2 = 16 classes,
    // and each has to hold at least three blocks.
    std::map<std::array<bool, 4>, int> classes;
    std::set<int> heights, leafHeights, potHeights;
    for (const BlockConfig& row : LevelLibrary::BlockTable())
    {
        (row.f > 0 ? leafHeights : row.w > 0 ? potHeights : heights).insert(row.l);
        // Overlay rows, negative ids and rows with e above 2 are not counted towards a class.
        if (row.id >= 0 && row.f == 0 && row.w == 0 && row.e <= 2)
            ++classes[{row.g > 0, row.i > 0, row.s > 0, row.e > 0}];
    }
    EXPECT_THAT(classes, testing::AllOf(testing::SizeIs(16), testing::Each(testing::Pair(testing::_, testing::Ge(3)))));
    // A height with plain blocks needs overlays of both sorts, but overlays may also have heights
    // of their own.
    EXPECT_THAT(leafHeights, testing::IsSupersetOf(heights));
    EXPECT_THAT(potHeights, testing::IsSupersetOf(heights));
}

TEST_F(LevelContentTest, IceHasAThicknessInEveryLevel)
{
    for (const GameMode mode : {GameMode::Normal, GameMode::Hero, GameMode::TenRush})
    {
        EnterStage(mode, 0);
        for (int level = 0; level < ArcadeStageLevel; ++level)
            EXPECT_TRUE(Player().GetIceConfig(level)) << EnumName(mode) << ' ' << level;
    }
    // An index far past the last level must still find a row.
    EXPECT_TRUE(Player().GetIceConfig(1'000'000));

    for (const IceConfig& row : LevelLibrary::IceTable())
    {
        EXPECT_EQ(std::ssize(row.layers), GameDefine::ColumnNum);
        EXPECT_THAT(row.layers, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(5))));
    }
}

TEST_F(LevelContentTest, ASampleOfLevelsHaveAllTheirGoals)
{
    SweepLevels(0, 11);
}

TEST_F(LevelContentSoak, EveryLevelHasAllItsGoals)
{
    // Seeds 1 to 4 differ from the sample's 0, and a stride of 1 skips no level.
    for (int seed = 1; seed <= 4; ++seed)
        SweepLevels(seed, 1);
}

TEST_F(LevelContentSoak, TheBotFindsTheOpeningEasyAndTheFirstStagesFair)
{
    // These are 150 games, so at least 120 have to be won.
    EXPECT_GE(BotWinRate(FirstLevelWithRevive, 10), 0.8);
    // The upper bound counts as well: winning more than four games in five would mean that these
    // stages are too easy.
    EXPECT_THAT(BotWinRate(5 * ArcadeStageLevel, 2), testing::AllOf(testing::Ge(0.55), testing::Le(0.8)));
}
