// Whatever the store holds, a level must load or start anew, be playable, and save a board that loads again.
// An input is the saved texts of one level, one to a line: see the seeds.

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "fuzz/FuzzPlay.h"
#include "puzzle/saving/SavedLevel.h"

namespace
{
// The lines of an input. An empty one leaves its key unset.
constexpr std::array Keys = {
    "GameHistory_Collect_0_2",       GameDefine::ArcadeStoneData,     GameDefine::ArcadeIceData,
    GameDefine::ArcadeFlipData,      GameDefine::ArcadeGrassData,     GameDefine::ArcadeFireFlyCount,
    GameDefine::ArcadeFireFlyPos,    GameDefine::ArcadeGhostCellList, GameDefine::ArcadeButterflyData,
    GameDefine::ArcadeTargetNumData, GameDefine::ArcadeCollectLevel};

void FillStore(std::string_view input)
{
    const std::vector<std::string> texts = Strings::Split(input, '\n');
    for (size_t line = 0; line < std::min(texts.size(), Keys.size()); ++line)
    {
        if (!texts[line].empty())
            Store::SetString(PlayerDataModule::Instance().StageKey(Keys[line]), texts[line]);
    }
    // One more line is how much the first slime has been fed.
    if (texts.size() > Keys.size())
        SavedLevel::WritePlanetCount(PlanetKind::planet1, 0, Strings::ParseInt(texts[Keys.size()]).value_or(0));
}

// Stands in for the generator when the input has no record that is fit for use.
ArcadeLevel FreshLevel()
{
    LevelBlock block;
    block.line = 3;
    block.cellList = {{1, 1, BlockCellKind::PlanetSlot}, {4, 1, BlockCellKind::Grass}, {7, 1, BlockCellKind::Ice}};
    const GoalList goals = {GoalType::Grass, GoalType::SlimeG, GoalType::ElfGhost};
    return {3, LevelType::Collect, block.line, 3, {block}, goals, std::nullopt};
}

void LoadAndPlay()
{
    std::optional<ArcadeLevel> level = SavedLevel::ReadRecord();
    if (!level)
        level = FreshLevel();
    const std::string history = SavedLevel::ReadHistory();
    ArcadeCollectHistory rules = history.empty() ? ArcadeCollectHistory(*level) : ArcadeCollectHistory(*level, history);

    FuzzPlay::PlayAndReload(rules);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Random::Seed(size);
    FillStore({reinterpret_cast<const char*>(data), size});
    LoadAndPlay();
    Globals::Reset();
    return 0;
}
