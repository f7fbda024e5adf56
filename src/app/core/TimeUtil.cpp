/*
 * Computes calendar dates and turns times into text and back. Methods that take no date start from
 * Clock::UtcNow(), while GetDateTime converts to local time. Year and month arguments pass through
 * IsInCalendar before a DateTime is built from them, and the year methods rest on the month
 * methods. Texts are read with DateTime::Parse, and each caller chooses its own answer for one
 * that cannot be read.
 */
#include "app/core/TimeUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

#include <regex>

namespace
{
constexpr auto DateFormat = "yyyy-MM-dd";
constexpr auto DateTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int FirstYear = 2;
constexpr int LastYear = 9998;
constexpr int MonthsPerYear = 12;
constexpr int MonthsPerQuarter = 3;
constexpr int DaysPerWeek = 7;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;

// The month defaults to a valid one, so callers with just a year can use the same check.
bool IsInCalendar(int year, int month = 1)
{
    return year >= FirstYear && year <= LastYear && month >= 1 && month <= MonthsPerYear;
}

// Days forward to the next such weekday, from 0 to 6. Friday to Monday is -4 + 7 = 3; without the
// added week the remainder would stay negative.
int DaysUntil(DayOfWeek from, DayOfWeek to)
{
    return (static_cast<int>(to) - static_cast<int>(from) + DaysPerWeek) % DaysPerWeek;
}

DateTime StartOfMonth(DateTime date)
{
    return DateTime(date.Year(), date.Month(), 1);
}
} // namespace

std::string TimeUtil::GetDate()
{
    return GetTime(DateFormat);
}

std::string TimeUtil::GetTime(std::string_view format)
{
    return Clock::UtcNow().ToString(format);
}

std::string TimeUtil::GetDateTimeOfDay(int days)
{
    return Clock::UtcNow().AddDays(days).ToString(DateTimeFormat);
}

std::string TimeUtil::GetDateTimeOfMinutes(int minutes)
{
    return Clock::UtcNow().AddMinutes(minutes).ToString(DateTimeFormat);
}

int64_t TimeUtil::GetCurrTime()
{
    return Clock::UtcNow().ToUnixSeconds();
}

DateTime TimeUtil::GetDateTime(int64_t unixSeconds)
{
    return DateTime::FromUnixSeconds(unixSeconds).ToLocalTime();
}

int64_t TimeUtil::ConvertToUnixTimestamp(DateTime time)
{
    return time.ToUnixSeconds();
}

std::string TimeUtil::GetDate(std::string_view text, std::string_view replacement)
{
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date ? Strings::Replace(date->ToString(DateFormat), "1900-01-01", replacement) : std::string(replacement);
}

std::string TimeUtil::FormatDate(int date, bool isCjk)
{
    std::string digits = std::to_string(date);
    // Anything but a positive number of eight digits comes back as plain digits.
    if (date <= 0 || digits.size() != std::string_view("yyyyMMdd").size())
        return digits;
    // Slices the text, so leading zeros stay: 20250310 becomes "2025-03-10".
    return Format(isCjk ? "{0}年{1}月{2}日" : "{0}-{1}-{2}", digits.substr(0, 4), digits.substr(4, 2),
                  digits.substr(6));
}

std::string TimeUtil::GetStandardDateTime(std::string_view text, std::string_view format)
{
    // Tested before parsing, so this text comes back unchanged whatever the format.
    if (text == "0000-0-0 0:00:00")
        return std::string(text);
    const std::optional<DateTime> time = DateTime::Parse(text);
    return time ? time->ToString(format) : "N/A";
}

bool TimeUtil::IsTime(std::string_view text)
{
    // Static, so the pattern is compiled once. Single digits pass in every part: "7:5" and
    // "23:59:59" match, "24:00" does not.
    static const std::regex pattern("^((([0-1]?[0-9])|(2[0-3])):([0-5]?[0-9])(:[0-5]?[0-9])?)$");
    return std::regex_match(text.begin(), text.end(), pattern);
}

std::string TimeUtil::SecondsToString(int seconds)
{
    const int shown = std::max(seconds, 1);
    // The short format leaves out the hours argument: 125 gives "02:05", 3725 gives "01:02:05" and
    // 0 gives "00:01".
    return Format(shown >= SecondsPerHour ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", shown / SecondsPerHour,
                  shown % SecondsPerHour / SecondsPerMinute, shown % SecondsPerMinute);
}

bool TimeUtil::YearIsLeap(int year)
{
    return IsInCalendar(year) && DateTime::IsLeapYear(year);
}

int TimeUtil::YearOfTotalDay(int year)
{
    // The last day's position in the year is the year's length, 366 for 2024. The check comes
    // first because YearOfLastDay answers a bad year with MaxValue, whose day number would pass
    // for a real count.
    return IsInCalendar(year) ? YearOfLastDay(year).DayOfYear() : -1;
}

DateTime TimeUtil::YearOfFirstDay(int year)
{
    return MonthOfFirstDay(year, 1);
}

DateTime TimeUtil::YearOfLastDay(int year)
{
    return MonthOfLastDay(year, MonthsPerYear);
}

int TimeUtil::MonthOfTotalDay()
{
    return MonthOfLastDay().Day();
}

int TimeUtil::MonthOfTotalDay(int year, int month)
{
    return IsInCalendar(year, month) ? DateTime::DaysInMonth(year, month) : -1;
}

DateTime TimeUtil::MonthOfFirstDay()
{
    return StartOfMonth(Clock::UtcNow());
}

DateTime TimeUtil::MonthOfFirstDay(int year, int month)
{
    return IsInCalendar(year, month) ? DateTime(year, month, 1) : DateTime::MaxValue();
}

DateTime TimeUtil::MonthOfLastDay()
{
    // Going a month ahead and a day back needs no month length: in March 2025 it steps from 1
    // March to 1 April to 31 March.
    return MonthOfFirstDay().AddMonths(1).AddDays(-1);
}

DateTime TimeUtil::MonthOfLastDay(int year, int month)
{
    return IsInCalendar(year, month) ? DateTime(year, month, MonthOfTotalDay(year, month)) : DateTime::MaxValue();
}

int TimeUtil::QuarterOfCurrent()
{
    return QuarterOfCurrent(Clock::UtcNow().Month());
}

int TimeUtil::QuarterOfCurrent(int month)
{
    // Counting months from 0 makes the division fall on quarter borders: May gives 4 / 3 + 1 = 2.
    return month >= 1 && month <= MonthsPerYear ? (month - 1) / MonthsPerQuarter + 1 : -1;
}

void TimeUtil::QuarterOfDate(DateTime& begin, DateTime& end)
{
    QuarterOfDate(Clock::UtcNow(), begin, end);
}

void TimeUtil::QuarterOfDate(int year, int quarter, DateTime& begin, DateTime& end)
{
    if (!IsInCalendar(year) || quarter < 1 || quarter > MonthsPerYear / MonthsPerQuarter)
    {
        begin = DateTime::MinValue();
        end = DateTime::MaxValue();
        return;
    }
    // Quarter 2 begins in month 1 * 3 + 1 = 4. For 2025 it runs from 1 April to the last
    // millisecond of 30 June.
    begin = DateTime(year, (quarter - 1) * MonthsPerQuarter + 1, 1);
    end = begin.AddMonths(MonthsPerQuarter).AddMilliseconds(-1);
}

void TimeUtil::QuarterOfDate(DateTime date, DateTime& begin, DateTime& end)
{
    QuarterOfDate(date.Year(), QuarterOfCurrent(date.Month()), begin, end);
}

// Each full week holds the weekday once, and the days left over may hold it once more. From a
// Monday to the Wednesday 9 days later there is one week and 2 days over: Tuesday lies 1 day ahead
// and counts twice, Friday lies 4 ahead and counts once. Both ends are included, and `begin` must
// not be after `end`.
int TimeUtil::WeekOfTotalWeeks(DateTime begin, DateTime end, DayOfWeek weekday)
{
    const int days = (end - begin).Days();
    const bool isInLastPart = DaysUntil(begin.DayOfWeek(), weekday) <= days % DaysPerWeek;
    return days / DaysPerWeek + (isInLastPart ? 1 : 0);
}

bool TimeUtil::IsMoreThanOneDay(int64_t firstUnixSeconds, int64_t secondUnixSeconds)
{
    // Moving the time eight hours on makes days change at 16:00 UTC: 57600 + 28800 = 86400, which
    // is day 1. The saturating sum keeps huge timestamps from overflowing.
    const auto dayOf = [](int64_t seconds) { return SaturatingAdd(seconds, 8 * SecondsPerHour) / SecondsPerDay; };
    return dayOf(firstUnixSeconds) == dayOf(secondUnixSeconds);
}

bool TimeUtil::UtcSameDay(int64_t unixSeconds)
{
    return GetDateTime(unixSeconds).Date() < Clock::UtcNow().Date();
}

int TimeUtil::DateDiff(DateTime start, DateTime end)
{
    // Dropping the times first makes 23:59 to 00:01 the next day count as 1; the overload for
    // texts gives 0 there.
    return (end.Date() - start.Date()).Days();
}

std::optional<int> TimeUtil::DateDiff(std::string_view start, std::string_view end)
{
    const std::optional<DateTime> from = DateTime::Parse(start);
    const std::optional<DateTime> to = DateTime::Parse(end);
    return from && to ? std::optional((*to - *from).Days()) : std::nullopt;
}

std::vector<std::string> TimeUtil::GetWeekDate(DateTime date, std::string_view format)
{
    std::vector<std::string> days;
    // Counts down to 0, so the dates come out oldest first. A Wednesday gives three dates, a
    // Monday just itself and a Sunday all seven.
    for (int back = DaysUntil(DayOfWeek::Monday, date.DayOfWeek()); back >= 0; --back)
        days.push_back(date.AddDays(-back).ToString(format));
    return days;
}

std::vector<DateTime> TimeUtil::AllDatesInAMonth(DateTime date, int months)
{
    const DateTime start = StartOfMonth(date);
    const DateTime shifted = start.AddMonths(months);
    std::vector<DateTime> days;
    // The later bound is left out. From 10 March 2025, 1 month gives 1 to 31 March, -1 gives 1 to
    // 28 February, and 0 gives an empty list.
    for (DateTime day = std::min(start, shifted); day < std::max(start, shifted); day = day.AddDays(1))
        days.push_back(day);
    return days;
}
