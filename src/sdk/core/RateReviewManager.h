#pragma once

#include "engine/core/Enum.h"

namespace Zorvane
{
NAMED_ENUM(RateResult, NotFullStar, FullStar, Skip);

// How much must have passed since the player last skipped the prompt.
struct Interval
{
    int levels = 0;
    int days = 0;
};

// Decides when to ask the player for a rating, and acts on the answer.
class RateReviewManager
{
public:
    // Storage keys: the skips so far, the day since the install and the level of the latest, and whether the player
    // has rated.
    static constexpr auto RateCount = "zorv_rate_count";
    static constexpr auto LastRateDay = "zorv_last_rate_day";
    static constexpr auto LastRateLevel = "zorv_last_rate_level";
    static constexpr auto HasRated = "zorv_has_rated";

    // Raises the hub's event if a prompt is due. Each skip moves on to the next interval, and after the last there are
    // no more prompts. An empty list means the usual schedule.
    static void ShowRateReviewFlow(int currentLevel, bool skipFirstLevel, std::vector<Interval> intervalList = {});
    static void ShowRateFlow();
    // Full stars open the store page; fewer open the feedback mail, if `feedback` is set.
    static void SetRated(RateResult rateResult, int currentLevel, bool feedback);
};
} // namespace Zorvane
