// Whatever the cloud copy of the player's progress holds, a record read from it is brought into range, and written
// back it reads the same.

#include "app/definitions/GameDefine.h"
#include "app/storage/SavedGameData.h"
#include "engine/core/JsonRecord.h"

#include <cstdlib>

namespace
{
// Clamp is given the same number that IsInRange checks against; the two have to agree.
constexpr int Stages = 40;

bool IsLevel(int level)
{
    return level >= 0 && level < GameDefine::ArcadeStageLevel;
}

bool IsInRange(const SavedGameData& record)
{
    // The highest stage reached may equal the number of stages, 40, but the current stage is an
    // index and ends at 39.
    const bool stages = record.max_stage >= 0 && record.max_stage <= Stages && record.max_hero_stage >= 0 &&
                        record.max_hero_stage <= Stages && record.cur_stage >= 0 && record.cur_stage < Stages &&
                        record.cur_hero_stage >= 0 && record.cur_hero_stage < Stages;
    const bool levels = IsLevel(record.max_level) && IsLevel(record.max_hero_level) &&
                        std::ranges::all_of(record.cur_levels, IsLevel) &&
                        std::ranges::all_of(record.cur_hero_levels, IsLevel);
    const bool counts =
        std::ranges::all_of(std::array{record.star, record.rush_star, record.bomb, record.hammer, record.undo,
                                       record.coin, record.boost, record.rocket, record.user_level},
                            [](int count) { return count >= 0; });
    return stages && levels && counts && record.Progress() >= 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Text that cannot be read as a record is a valid outcome, so the input is passed over.
    std::optional<SavedGameData> record = SavedGameData::Parse({reinterpret_cast<const char*>(data), size});
    if (!record)
        return 0;
    record->Clamp(Stages);
    // An abort is how the fuzzer learns that an input has failed.
    if (!IsInRange(*record))
        std::abort();

    // Taken after Clamp. The second reading is not clamped, so a value that changes on its way
    // through JSON shows up as a difference in the text.
    const std::string written = ToJson(*record);
    const std::optional<SavedGameData> again = SavedGameData::Parse(written);
    if (!again || ToJson(*again) != written)
        std::abort();
    return 0;
}
