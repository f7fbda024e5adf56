/*
 * Helpers for testing the winning streak: they describe the stored week or the first obstacle to
 * starting one as plain text, and keep a day offset in the preferences. Nothing here starts or
 * changes a week.
 */
#include "events/streak_pass_rush/rules/WinningStreakManager.h"

#include "app/storage/PlayerPrefsUtil.h"
#include "app/ui/UIManager.h"

namespace
{
constexpr auto DayOffsetKey = "CurTimeDay_test";
}

std::string WinningStreakManager::GetTimeLeftStringTest() const
{
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    if (!data)
        return "data is null";
    if (data->m_State == WinningStreakState::Finish)
        return "All task completed.";

    // The state may still say InProgress after the time has run out, until CheckActiivty updates
    // it, so the remaining time is checked as well.
    const TimeSpan left = TimeLeft(*data);
    if (data->m_State == WinningStreakState::TimeEnd || left <= TimeSpan::Zero())
        return "time's up.";
    return Format("{0}d {1}h {2}m {3}s", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

// Tests the same conditions as CanStartActivity in the same order, so the toast names the first
// one that fails.
void WinningStreakManager::CanStartActivityDebug() const
{
    UIManager& ui = UIManager::Instance();
    if (!IsUnlocked())
        ui.ShowMessage("Level < 20");
    else if (!IsClockTrusted())
        ui.ShowMessage("Server time no ready");
    else if (!IsStartDay())
        ui.ShowMessage("The activity can be launched from Monday to Thursday!");
    else
        ui.ShowMessage("Let the activity begin!");
}

void WinningStreakManager::AddCurTimeDaysTest(int d)
{
    // The offset is replaced, not added to: calling with 2 twice leaves 2.
    PlayerPrefsUtil::SetInt(DayOffsetKey, d);
}

int WinningStreakManager::GetCurTimeDaysTest() const
{
    return PlayerPrefsUtil::GetInt(DayOffsetKey);
}
