#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Saturate.h"

#include <compare>
#include <cstdint>

NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// A length of time, in ticks of 100 ns. Its arithmetic saturates.
class TimeSpan
{
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(SaturatingMultiply(hours * int64_t{3600} + minutes * int64_t{60} + seconds, TicksPerSecond))
    {
    }

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

    constexpr int64_t Ticks() const { return m_Ticks; }

    // The parts of "days.hours:minutes:seconds"; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(m_Ticks, other.m_Ticks)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(SaturatingSubtract(m_Ticks, other.m_Ticks)); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr TimeSpan Abs() const { return m_Ticks < 0 ? -*this : *this; }

    // "01:02:03", or "4.01:02:03" with days.
    std::string ToString() const;

private:
    static constexpr TimeSpan Of(double count, int64_t unit)
    {
        const long double ticks = static_cast<long double>(count) * unit;
        return TimeSpan(SaturatingCast<int64_t>(ticks + (ticks < 0 ? -0.5L : 0.5L)));
    }
    constexpr double In(int64_t unit) const { return static_cast<double>(m_Ticks) / static_cast<double>(unit); }

    int64_t m_Ticks = 0;
};

// A date and time of day from the year 1 to 9999, in ticks of 100 ns. Its arithmetic stops at those ends.
// It does not know its zone: whether it is local or UTC is for its holder to say.
class DateTime
{
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : m_Ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}
    // A part out of its range is taken as the nearest that is within it.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
    static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
    static DateTime FromUnixSeconds(int64_t seconds);
    static bool IsValidDate(int year, int month, int day);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return m_Ticks; }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    ::DayOfWeek DayOfWeek() const;
    // 1 on the first of January.
    int DayOfYear() const;
    // The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    constexpr DateTime AddTicks(int64_t count) const { return *this + TimeSpan(count); }
    constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(SaturatingAdd(m_Ticks, span.Ticks())); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    // Between UTC and the zone of the Clock.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // A local time as one number that survives a change of zone: its UTC ticks, with the top bit set.
    int64_t ToBinary() const;
    // A number without the top bit is taken as plain ticks.
    static DateTime FromBinary(int64_t binary);

    // "2025-03-10 14:30:00".
    std::string ToString() const;
    // Replaces runs of y, M, d, H, h, m, s, f and t: "yyyy/MM/dd HH:mm:ss.fff", "ddd, d MMM". Names are English.
    // Quoted text and a character after a backslash stay as they are.
    std::string ToString(std::string_view pattern) const;
    // "2025-03-10T14:30:00", with a fraction of a second if there is one.
    std::string ToIso8601() const;
    // "Mon, 10 Mar 2025 14:30:00 GMT", of a time in UTC.
    std::string ToHttpDate() const;

    // Reads year, month and day joined by "-" or "/", then optionally a time after "T" or a space. A time with "Z" or
    // an offset is given in local time.
    static std::optional<DateTime> Parse(std::string_view text);
    // Gives UTC.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

private:
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
    static constexpr int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

    int64_t m_Ticks = 0;
};
