/*
 * Reads a progress record from JSON text, forces its numbers into range and sums it up as one
 * figure. Parse checks the form and not the values, so Clamp has to follow before stages or levels
 * serve as indices.
 */
#include "app/storage/SavedGameData.h"

#include "app/definitions/GameDefine.h"
#include "engine/core/JsonRecord.h"

std::optional<SavedGameData> SavedGameData::Parse(std::string_view text)
{
    const std::optional<Json> json = Json::Parse(text);
    return json && json->IsObject() ? FromJsonValue<SavedGameData>(*json) : std::nullopt;
}

void SavedGameData::Clamp(int stageCount)
{
    // The largest int stands for no limit, and stages - 1 below stays valid.
    const int stages = stageCount > 0 ? stageCount : std::numeric_limits<int>::max();
    const auto clampLevel = [](int& level) { level = std::clamp(level, 0, GameDefine::ArcadeStageLevel - 1); };

    for (int* unlocked : {&max_stage, &max_hero_stage})
        *unlocked = std::clamp(*unlocked, 0, stages);
    // These are indices, the ones above are counts: with 10 stages, max_stage may be 10 but
    // cur_stage at most 9.
    for (int* current : {&cur_stage, &cur_hero_stage})
        *current = std::clamp(*current, 0, stages - 1);
    // No copy that the game wrote holds a debt, so a damaged one does not hand it on.
    for (int* count : {&star, &rush_star, &bomb, &hammer, &undo, &coin, &boost, &rocket, &user_level})
        *count = std::max(*count, 0);
    clampLevel(max_level);
    clampLevel(max_hero_level);
    std::ranges::for_each(cur_levels, clampLevel);
    std::ranges::for_each(cur_hero_levels, clampLevel);
}

int64_t SavedGameData::Progress() const
{
    // Widened before the multiplication, so that large stage counts cannot overflow an int.
    return (int64_t{max_stage} + max_hero_stage) * GameDefine::ArcadeStageLevel + max_level + max_hero_level;
}
