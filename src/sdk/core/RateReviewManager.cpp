/*
 * Weighs the stored skips, level and day against a schedule, and raises the hub's event when a
 * prompt is due. The answer comes back through SetRated, which either stores a new starting point
 * for the next interval or ends the prompts for good.
 */
#include "sdk/core/RateReviewManager.h"

#include "engine/core/Saturate.h"
#include "engine/storage/Store.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvaneSettings.h"
#include "services/Browser.h"

namespace Zorvane
{
namespace
{
struct RateState
{
    // Kept in memory only, so each run has its own first check.
    bool isFirstLevel = true;
};

// Counts full periods of 24 hours, not calendar days: 47 hours give 1.
int WholeDaysSinceInstall()
{
    constexpr int HoursPerDay = 24;
    return StatusManager::Hours() / HoursPerDay;
}

// The number of skips picks the interval, and both its distances must be met. In the usual
// schedule, a skip at level 6 on day 0 makes the next prompt due from level 36 and day 3.
bool IsDue(int currentLevel, const std::vector<Interval>& schedule)
{
    const int skips = Store::GetInt(RateReviewManager::RateCount);
    return skips >= 0 && skips < std::ssize(schedule) &&
           SaturatingSubtract(currentLevel, Store::GetInt(RateReviewManager::LastRateLevel)) >=
               schedule[skips].levels &&
           SaturatingSubtract(WholeDaysSinceInstall(), Store::GetInt(RateReviewManager::LastRateDay)) >=
               schedule[skips].days;
}
} // namespace

void RateReviewManager::ShowRateReviewFlow(int currentLevel, bool skipFirstLevel, std::vector<Interval> intervalList)
{
    if (Store::HasKey(HasRated))
        return;
    if (intervalList.empty())
        intervalList = {{.levels = 6, .days = 0}, {.levels = 30, .days = 3}, {.levels = 50, .days = 7}};
    // The exchange stands outside the condition, so the first check is used up even when
    // `skipFirstLevel` is false.
    const bool isFirstCheck = std::exchange(Global<RateState>().isFirstLevel, false);
    if (!(skipFirstLevel && isFirstCheck) && IsDue(currentLevel, intervalList))
        ShowRateFlow();
}

void RateReviewManager::ShowRateFlow()
{
    ZorvEventHandler::ShowRateReviewFlowEvent();
}

void RateReviewManager::SetRated(RateResult rateResult, int currentLevel, bool feedback)
{
    if (rateResult == RateResult::Skip)
    {
        StatusManager::Increment(RateCount);
        Store::SetInt(LastRateDay, WholeDaysSinceInstall());
        Store::SetInt(LastRateLevel, currentLevel);
        return;
    }
    // Any answer but Skip counts as rated, whether or not a page or mail is opened.
    Store::SetInt(HasRated, 1);
    if (rateResult == RateResult::FullStar)
        Provided<Browser>().Open(ZorvaneSettings::Instance().AndroidStoreURL);
    else if (feedback)
        StatusManager::Feedback();
}
} // namespace Zorvane
