/*
 * Converts between ticks, counted from the start of the year 1, and calendar parts, leaving month
 * lengths and leap years to std::chrono. Each part is worked out anew from the ticks, the one
 * thing a DateTime stores. Conversions between local time and UTC ask the Clock for the offset, so
 * their results follow the zone in force at the call.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>

namespace chrono = std::chrono;

namespace
{
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int DaysPerWeek = 7;
constexpr chrono::sys_days FirstDay = chrono::year(FirstYear) / 1 / 1;

constexpr int64_t BinaryLocalBit = std::numeric_limits<int64_t>::min();
// The low 62 bits, which have room for the ticks of the year 9999.
constexpr int64_t BinaryTicksMask = (int64_t{1} << 62) - 1;

chrono::year_month_day CalendarOf(DateTime date)
{
    return FirstDay + chrono::days(date.Ticks() / TimeSpan::TicksPerDay);
}
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    year = std::clamp(year, FirstYear, LastYear);
    month = std::clamp(month, 1, MonthsPerYear);
    // The year and month are clamped first, because they decide the last valid day: 31 February
    // 2025 becomes the 28th.
    const chrono::sys_days date = chrono::year(year) / month / std::clamp(day, 1, DaysInMonth(year, month));
    const TimeSpan time(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59), std::clamp(second, 0, 59));
    m_Ticks = (date - FirstDay).count() * TimeSpan::TicksPerDay + time.Ticks() +
              std::clamp(millisecond, 0, 999) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds)
{
    return UnixEpoch().AddTicks(SaturatingMultiply(seconds, TimeSpan::TicksPerSecond));
}

bool DateTime::IsValidDate(int year, int month, int day)
{
    return year >= FirstYear && year <= LastYear && month >= 1 && month <= MonthsPerYear && day >= 1 &&
           day <= DaysInMonth(year, month);
}

bool DateTime::IsLeapYear(int year)
{
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month)
{
    const chrono::day last = (chrono::year(year) / std::clamp(month, 1, MonthsPerYear) / chrono::last).day();
    return static_cast<int>(static_cast<unsigned>(last));
}

int64_t DateTime::ToUnixSeconds() const
{
    // Dividing before subtracting rounds towards the past on both sides of 1970: half a second
    // before the epoch gives -1, where dividing the difference would give 0.
    return m_Ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const
{
    return m_Ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarOf(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}

DayOfWeek DateTime::DayOfWeek() const
{
    // The calendar begins on a Monday.
    return static_cast<::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % DaysPerWeek);
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const
{
    // Counts months through all years, from 0 for January. Three months back from March 2025 is
    // 24302 - 3 = 24299, which divides into year 2024 and remainder 11, December.
    const int64_t months = int64_t{Year()} * MonthsPerYear + Month() - 1 + count;
    const auto year = static_cast<int>(months / MonthsPerYear);
    if (year < FirstYear)
        return MinValue();
    if (year > LastYear)
        return MaxValue();
    // The constructor clamps the day, so 31 January plus one month gives the last of February.
    return DateTime(year, static_cast<int>(months % MonthsPerYear) + 1, Day()) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const
{
    // A product too large for an int saturates, and AddMonths() still ends at the first or last
    // date.
    return AddMonths(SaturatingMultiply(count, MonthsPerYear));
}

DateTime DateTime::ToLocalTime() const
{
    return *this + Clock::ZoneOffset(*this);
}

DateTime DateTime::ToUniversalTime() const
{
    // The offset depends on the answer, so a first guess finds the right side of a change of the clocks.
    const DateTime guess = *this - Clock::ZoneOffset(*this);
    // In Berlin on 30 March 2025 the clocks change at 01:00 UTC. Local 01:30, looked up as if it
    // were UTC, wrongly gets two hours; the guess, 23:30 the day before, gets the right one hour,
    // and the answer is 00:30.
    return *this - Clock::ZoneOffset(guess);
}

int64_t DateTime::ToBinary() const
{
    return ToUniversalTime().Ticks() | BinaryLocalBit;
}

DateTime DateTime::FromBinary(int64_t binary)
{
    const DateTime stored(binary & BinaryTicksMask);
    // Converts to the zone in force now, which may differ from the one at ToBinary().
    return binary & BinaryLocalBit ? stored.ToLocalTime() : stored;
}
