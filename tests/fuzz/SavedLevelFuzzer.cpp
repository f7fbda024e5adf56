// Whatever the store holds, a level must load or start anew, be playable, and save a board that loads again.
// An input is the saved texts of one level, one to a line: see the seeds.

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "puzzle/model/SavedText.h"
#include "puzzle/saving/SavedLevel.h"
#include "support/RandomPlay.h"

namespace
{
constexpr int Moves = 4;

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

void Play(ArcadeCollectHistory& rules)
{
    RandomPlay player(rules);
    player.Begin();
    for (int move = 0; move < Moves; ++move)
        player.Move();
}

void CheckSaveLoads(const ArcadeCollectHistory& rules)
{
    // A score that was forged at the limit may since have passed it.
    if (rules.m_Score > SavedText::MaxNumber)
        return;

    const std::string text = rules.ToString();
    Store::DeleteAll();
    if (ArcadeCollectHistory(ArcadeLevel(), text).ToString() != text)
        std::abort();
}

void LoadAndPlay()
{
    std::optional<ArcadeLevel> level = SavedLevel::ReadRecord();
    if (!level)
        level = FreshLevel();
    const std::string history = SavedLevel::ReadHistory();
    ArcadeCollectHistory rules = history.empty() ? ArcadeCollectHistory(*level) : ArcadeCollectHistory(*level, history);

    Play(rules);
    CheckSaveLoads(rules);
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

// The rules allocate a lot, and a stack trace for each allocation would take most of the time.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:quarantine_size_mb=8";
}
