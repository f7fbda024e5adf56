#pragma once

#include "engine/core/Json.h"

// The cloud copy of the player's progress. The lists are indexed by stage.
struct SavedGameData
{
    static constexpr int StagesCarried = 50;

    // Nothing unless the text is such a record.
    static std::optional<SavedGameData> Parse(std::string_view text);
    // Brings stages and levels into their ranges, and counts to zero or more. A `stageCount` of 0 sets no upper limit.
    void Clamp(int stageCount);
    // The levels passed, in Normal and Hero together.
    int64_t Progress() const;

    int star = 0;
    int rush_star = 0;
    int bomb = 0;
    int hammer = 0;
    int undo = 0;
    int coin = 0;
    int boost = 0;
    int rocket = 0;
    bool has_purchase = false;
    int user_level = 0;

    std::vector<int> cur_levels;
    int cur_stage = 0;
    int max_level = 0;
    int max_stage = 0;
    std::vector<int> max_scores;
    std::vector<int> last_scores;
    std::vector<int> cur_scores;

    std::vector<int> cur_hero_levels;
    int cur_hero_stage = 0;
    int max_hero_level = 0;
    int max_hero_stage = 0;
    std::vector<int> max_hero_scores;
    std::vector<int> last_hero_scores;
    std::vector<int> cur_hero_scores;

    JSON_MEMBERS(star, rush_star, bomb, hammer, undo, coin, boost, rocket, has_purchase, user_level, cur_levels,
                 cur_stage, max_level, max_stage, max_scores, last_scores, cur_scores, cur_hero_levels, cur_hero_stage,
                 max_hero_level, max_hero_stage, max_hero_scores, last_hero_scores, cur_hero_scores)
};
