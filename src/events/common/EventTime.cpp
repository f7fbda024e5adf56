/*
 * Chooses between server and device time, finds days within a Monday-to-Sunday week, and words a
 * countdown from its remaining time to its end.
 */
#include "events/common/EventTime.h"

#include "app/definitions/GameDefine.h"
#include "app/localisation/LanguageController.h"
#include "app/time/TimeCenter.h"
#include "app/ui/CountdownLabel.h"
#include "engine/core/Clock.h"

#include <cmath>

DateTime EventTime::TrustedNow()
{
    return GameDefine::IsTestMode() ? Clock::Now() : TimeCenter::Instance().GetServerNow(false);
}

DateTime EventTime::BestKnownNow()
{
    return GameDefine::IsTestMode() ? Clock::Now() : TimeCenter::Instance().GetServerNow(true);
}

int EventTime::WeekdayNumber(DayOfWeek day)
{
    return day == DayOfWeek::Sunday ? DaysInWeek : static_cast<int>(day);
}

DateTime EventTime::DayOfSameWeek(DateTime time, DayOfWeek day)
{
    // Counting Sunday as 7 keeps it at the end of its week: from a Sunday, Friday is 5 - 7, two
    // days back, not five ahead.
    return time.Date().AddDays(WeekdayNumber(day) - WeekdayNumber(time.DayOfWeek()));
}

int64_t EventTime::DeviceSecondsUntil(DateTime end)
{
    return static_cast<int64_t>(std::ceil((end - Clock::Now()).TotalSeconds()));
}

std::string EventTime::TimeLeftText(TimeSpan left)
{
    return CountdownLabel::DaysOrClock(left.Ticks() / TimeSpan::TicksPerSecond);
}

std::string EventTime::FinishedText()
{
    return LanguageController::Instance().GetTranslate(LanguageKey::finish);
}

std::string EventTime::CountdownText(TimeSpan left, bool& showsSeconds, std::string_view header)
{
    const bool isOver = left < TimeSpan::Zero();
    // Exactly zero is not over yet. With a day or more left the text has no seconds, so asking
    // every second would be needless.
    showsSeconds = !isOver && left.Days() == 0;
    return isOver ? FinishedText() : std::string(header) + TimeLeftText(left);
}
