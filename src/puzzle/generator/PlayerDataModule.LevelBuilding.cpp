// The level to play. But for the tutorial's, each is generated when it is first asked for, and kept until it ends.

#include "app/storage/PlayerDataModule.h"

#include "app/definitions/BuiltInLevels.h"
#include "engine/core/Log.h"
#include "puzzle/generator/BlockMerge.h"
#include "puzzle/generator/BlockStacker.h"
#include "puzzle/generator/LevelLibrary.h"
#include "puzzle/levels/LevelJson.h"
#include "puzzle/model/Lists.h"
#include "puzzle/saving/SavedLevel.h"

#include <ranges>

namespace
{
constexpr int FirstStageLines = 8;
constexpr int StageLines = 16;
constexpr int RushLines = 20;
constexpr int MostLines = 30;
constexpr int LinesPerGrowth = 2;
// The first stage grows only every so many levels.
constexpr int FirstStageLevelsPerGrowth = 3;

constexpr float FewestFireFliesPerLine = 0.3f;
constexpr float MostFireFliesPerLine = 0.4f;
constexpr int MostFireFlies = 12;
constexpr int MostFireFliesWithIce = 9;

constexpr int LongDirectionIceColumns = 5;

// In normal mode, level 7 of the first stage has 7 / 3 = 2 growths and asks for 8 + 2 * 2 = 12
// lines; level 7 of a later stage asks for 16 + 7 * 2 = 30.
int LinesToAskFor(GameMode mode, int stageIndex, int levelIndex)
{
    if (mode == GameMode::TenRush)
        return RushLines;

    const bool isFirstStage = stageIndex <= 0;
    const int first = isFirstStage && mode == GameMode::Normal ? FirstStageLines : StageLines;
    const int growths = isFirstStage ? levelIndex / FirstStageLevelsPerGrowth : levelIndex;
    // Clamping the growths before multiplying keeps a huge level index from overflowing; the outer
    // minimum sets the real limit.
    return std::min(first + std::clamp(growths, 0, MostLines) * LinesPerGrowth, MostLines);
}

// For 20 lines the draw lies between 6 and 8, and the cast drops the fraction. The lower cap
// applies as soon as ElfIce is among the goals, even beside other elf kinds.
int DrawFireFlyCount(const GoalList& goals, int lines)
{
    const bool hasIce = Lists::Contains(goals, GoalType::ElfIce);
    if (!hasIce && !Lists::Contains(goals, GoalType::Elf) && !Lists::Contains(goals, GoalType::ElfGhost))
        return 0;

    const int count = static_cast<int>(Random::Range(FewestFireFliesPerLine * lines, MostFireFliesPerLine * lines));
    return std::min(count, hasIce ? MostFireFliesWithIce : MostFireFlies);
}

// Gives nothing when the level has yet to be generated. A guide level whose text is empty falls
// through to the saved record, while text that cannot be read ends in a generated level.
std::optional<ArcadeLevel> FindLevel(const PlayerDataModule& player, int levelIndex)
{
    const int stageIndex = player.CurrentStageIndex();
    if (player.IsGuideLevel(stageIndex, levelIndex))
    {
        if (const std::string text = GameDefine::GetArcadeLevel(stageIndex, levelIndex).value_or(""); !text.empty())
            return FromJson<ArcadeLevel>(text);
    }
    return SavedLevel::ReadRecord();
}
} // namespace

void PlayerDataModule::LoadLevelTables()
{
    LevelLibrary::BlockTable();
    LevelLibrary::Stages();
}

int PlayerDataModule::StageCount() const
{
    return std::ssize(LevelLibrary::Stages());
}

const ArcadeStage& PlayerDataModule::GetArcadeStage(int index) const
{
    static const ArcadeStage noStage;
    const std::vector<ArcadeStage>& stages = LevelLibrary::Stages();
    if (stages.empty())
        return noStage;

    // An index past the end plays the last stage. The search goes by id, not by position, and an
    // id that no stage has also gives the last one.
    const auto found = std::ranges::find(stages, std::min(index, StageCount() - 1), &ArcadeStage::id);
    return found == stages.end() ? stages.back() : *found;
}

const ArcadeStage& PlayerDataModule::GetArcadeStage() const
{
    return CurrentGameMode() == GameMode::TenRush ? GetRushStage() : GetArcadeStage(CurrentStageIndex());
}

const ArcadeStage& PlayerDataModule::GetRushStage() const
{
    return LevelLibrary::RushStage();
}

GoalList PlayerDataModule::GetGoalTypeList(const ArcadeStage& arcadeStage, int level) const
{
    // Goes from the back, so the last entry whose start the level has reached wins. With start 5
    // and three goal lists, level 9 takes index (9 - 5) % 3 = 1. Skipping entries without lists
    // also keeps the modulo from dividing by zero.
    for (const auto& [start, goalLists] : arcadeStage.goalConfig | std::views::reverse)
    {
        if (start <= level && !goalLists.empty())
            return goalLists[(level - start) % goalLists.size()];
    }
    return {};
}

ArcadeLevel PlayerDataModule::GetArcadeLevel(int levelIndex)
{
    if (levelIndex == CurrentLevel)
        levelIndex = CurrentLevelIndex();
    if (std::optional<ArcadeLevel> found = FindLevel(*this, levelIndex))
        return std::move(*found);

    const ArcadeStage& stage = GetArcadeStage();
    const GoalList goals = GetGoalTypeList(stage, levelIndex);
    const int lines = LinesToAskFor(CurrentGameMode(), CurrentStageIndex(), levelIndex);
    const int fireFlies = DrawFireFlyCount(goals, lines);
    std::vector<LevelBlock> blocks;
    // The stack may come out taller than asked, so the level takes finalLines, while the fire
    // flies are drawn from the lines asked for.
    const int finalLines = CreateCollectData(stage, goals, blocks, lines, levelIndex);

    ArcadeLevel level(levelIndex, LevelType::Collect, finalLines, fireFlies, blocks, goals, GetIceConfig(levelIndex));
    // Saved before it is returned, so that the next call finds this level instead of drawing
    // another.
    SavedLevel::WriteRecord(level);
    return level;
}

int PlayerDataModule::CreateCollectData(const ArcadeStage& arcadeStage, const GoalList& goalList,
                                        std::vector<LevelBlock>& blockList, int line, int levelIndex) const
{
    return BlockStacker(arcadeStage, goalList, levelIndex).Stack(blockList, line);
}

LevelBlock PlayerDataModule::GetLevelBlock(int id) const
{
    return LevelLibrary::Block(id);
}

void PlayerDataModule::DealSlimeWeak(LevelBlock& block, const std::vector<BlockConfig>& slimeWeakList,
                                     bool hasMultiIceGrass) const
{
    // Pots are merged from a block of the same height; when there is none, the error is logged and
    // the block stays as it was.
    const auto fitting = Lists::Where(slimeWeakList, [&](const BlockConfig& row) { return row.l == block.line; });
    if (fitting.empty())
        Log::ContentError(LevelLibrary::BlockTablePath, Format("no block of flower pots has {0} lines", block.line));
    else
        BlockMerge::AddFlowerPots(block, LevelLibrary::Block(Random::Pick(fitting).id), hasMultiIceGrass);
}

std::optional<IceConfig> PlayerDataModule::GetIceConfig(int levelId) const
{
    const bool isHero = CurrentGameMode() == GameMode::Hero;
    // The lower bound is included and the upper is not: of the ranges 0 to 10 and 10 to 20, level
    // 10 matches just the second. Where ranges overlap, one row is drawn at random.
    const std::vector<IceConfig> rows = Lists::Where(LevelLibrary::IceTable(), [&](const IceConfig& row) {
        return isHero ? row.hardMinLevel <= levelId && levelId < row.hardMaxLevel
                      : row.minLevel <= levelId && levelId < row.maxLevel;
    });
    if (rows.empty())
        return std::nullopt;
    return Random::Pick(rows);
}

std::vector<int> PlayerDataModule::GetDirectionIIceConfig(bool isShort) const
{
    // With isShort, a set passes the test if it has at most four columns; otherwise each set
    // passes.
    const auto patterns = Lists::Preferring(LevelLibrary::DirectionIceTable(), [&](const std::vector<int>& columns) {
        return !isShort || std::ssize(columns) < LongDirectionIceColumns;
    });
    return patterns.empty() ? std::vector<int>() : Random::Pick(patterns);
}
