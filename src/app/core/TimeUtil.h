#pragma once

#include "engine/core/DateTime.h"

// Calendar arithmetic and date texts on the device's clock; "now" is in UTC. For a time that the player cannot move,
// see TimeCenter.
class TimeUtil
{
public:
    // "2025-03-10".
    static std::string GetDate();
    static std::string GetTime(std::string_view format);
    // That long from now, as "2025-03-10 14:30:00".
    static std::string GetDateTimeOfDay(int days);
    static std::string GetDateTimeOfMinutes(int minutes);

    static int64_t GetCurrTime();
    // In local time.
    static DateTime GetDateTime(int64_t unixSeconds);
    // Takes the time as UTC.
    static int64_t ConvertToUnixTimestamp(DateTime time);

    // The date of a text; `replacement` stands in for an unreadable one, and for 1900-01-01.
    static std::string GetDate(std::string_view text, std::string_view replacement);
    // Of a date written as the number yyyyMMdd.
    static std::string FormatDate(int date, bool isCjk = false);
    // "N/A" for an unreadable text.
    static std::string GetStandardDateTime(std::string_view text, std::string_view format);
    // Whether the text is h:mm or h:mm:ss on the 24-hour clock.
    static bool IsTime(std::string_view text);
    // "02:05", with hours when there are any. It never shows less than one second.
    static std::string SecondsToString(int seconds);

    // Years go from 2 to 9998. Outside the calendar a count is -1 and a date is the latest there is.
    static bool YearIsLeap(int year);
    static int YearOfTotalDay(int year);
    static DateTime YearOfFirstDay(int year);
    static DateTime YearOfLastDay(int year);
    static int MonthOfTotalDay();
    static int MonthOfTotalDay(int year, int month);
    static DateTime MonthOfFirstDay();
    static DateTime MonthOfFirstDay(int year, int month);
    static DateTime MonthOfLastDay();
    static DateTime MonthOfLastDay(int year, int month);
    static int QuarterOfCurrent();
    static int QuarterOfCurrent(int month);
    // A quarter's first and last millisecond; all of time for a quarter outside the calendar.
    static void QuarterOfDate(DateTime& begin, DateTime& end);
    static void QuarterOfDate(int year, int quarter, DateTime& begin, DateTime& end);
    static void QuarterOfDate(DateTime date, DateTime& begin, DateTime& end);
    // How often the weekday falls from `begin` to `end`.
    static int WeekOfTotalWeeks(DateTime begin, DateTime end, DayOfWeek weekday);

    // Despite its name: whether both fall on the same day at UTC+8.
    static bool IsMoreThanOneDay(int64_t firstUnixSeconds, int64_t secondUnixSeconds);
    // Despite its name: whether that time's local date is before today's date in UTC.
    static bool UtcSameDay(int64_t unixSeconds);
    // Days between the two dates, whatever their times.
    static int DateDiff(DateTime start, DateTime end);
    // Whole days between the two times; nothing if either is unreadable.
    static std::optional<int> DateDiff(std::string_view start, std::string_view end);

    // From the Monday of the date's week up to the date.
    static std::vector<std::string> GetWeekDate(DateTime date, std::string_view format);
    // Every day of that many months, from the start of the date's month on, or before it when negative.
    static std::vector<DateTime> AllDatesInAMonth(DateTime date, int months);
};
