// Whatever a block file of the editor holds, it is read or passed over; one that is read writes back the same, and a
// level built on it is either refused as unsound or can be played and saved.

#include "devtools/editor/BlockFolder.h"
#include "engine/core/Global.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Random.h"
#include "fuzz/FuzzPlay.h"
#include "puzzle/levels/LevelJson.h"

#include <cstdlib>

namespace
{
// Goals that draw on every kind of cell a block can name.
const std::array<GoalList, 4> Goals = {{
    {GoalType::Grass, GoalType::SlimeY, GoalType::ElfIce},
    {GoalType::Bubble, GoalType::FlowerPot, GoalType::LeafY},
    {GoalType::Butterfly, GoalType::ReverseFloor, GoalType::Number},
    {GoalType::FrogPond, GoalType::DirectionIce, GoalType::SlimeB, GoalType::ElfGhost},
}};

constexpr int FireFlies = 3;

void ReadAndPlay(std::string_view text)
{
    const std::optional<LevelBlock> block = BlockFolder::Parse(text);
    if (!block)
        return;

    const std::string written = ToJson(*block);
    const std::optional<LevelBlock> again = BlockFolder::Parse(written);
    if (!again || ToJson(*again) != written)
        std::abort();

    const ArcadeLevel level(1, LevelType::Collect, block->line, FireFlies, {*block}, Goals[text.size() % Goals.size()],
                            std::nullopt);
    if (level.IsSound())
    {
        ArcadeCollectHistory rules(level);
        FuzzPlay::PlayAndReload(rules);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Random::Seed(size);
    ReadAndPlay({reinterpret_cast<const char*>(data), size});
    Globals::Reset();
    return 0;
}
