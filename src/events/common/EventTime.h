#pragma once

#include "engine/core/DateTime.h"

// The clocks, the week and the countdown text that the live events share. All times are local.
namespace EventTime
{
inline constexpr int DaysInWeek = 7;

// Trusted time, or the device's in test mode. Until it is known, the first gives the minimum date and the second the
// device's time.
DateTime TrustedNow();
DateTime BestKnownNow();

// Monday is 1 and Sunday 7.
int WeekdayNumber(DayOfWeek day);
// The midnight that begins that day, in the Monday-to-Sunday week of `time`.
DateTime DayOfSameWeek(DateTime time, DayOfWeek day);

// By the device's clock, and rounded up: it is 0 only once `end` has come.
int64_t DeviceSecondsUntil(DateTime end);
// "3d 5h", or "05:04:03" in the last day.
std::string TimeLeftText(TimeSpan left);
// What a countdown says at its end.
std::string FinishedText();
// The first after a header, or the second once `left` is negative. `showsSeconds` tells whether to ask every second.
std::string CountdownText(TimeSpan left, bool& showsSeconds, std::string_view header = {});
} // namespace EventTime
