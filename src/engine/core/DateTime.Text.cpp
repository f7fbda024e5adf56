/*
 * Writes dates and time spans as text and reads them back. Writing walks a pattern run by run and
 * hands each run of one letter to WriteField(). Reading passes one Scanner through the date, time
 * and offset in the order of the text; a mismatch does not stop it but leaves a mark, which
 * Parse() checks once at the end. HTTP dates are rearranged into the plain form and go through
 * Parse() as well.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace
{
constexpr size_t FractionDigits = 7;
constexpr size_t ShortNameLength = 3;
constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

// A number longer than the width stays whole: 2025 at width 3 gives "2025". The std::min keeps the
// unsigned subtraction from wrapping around in that case.
std::string Padded(int64_t number, size_t width)
{
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// For March, counts 1 to 4 give "3", "03", "Mar" and "March".
std::string NumberOrName(int number, std::string_view name, size_t count)
{
    if (count < ShortNameLength)
        return Padded(number, count);
    return std::string(count == ShortNameLength ? name.substr(0, ShortNameLength) : name);
}

std::string WriteField(DateTime date, char letter, size_t count)
{
    switch (letter)
    {
    case 'y': return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
    case 'M': return NumberOrName(date.Month(), MonthNames[date.Month() - 1], count);
    case 'd': return NumberOrName(date.Day(), EnumName(date.DayOfWeek()), count);
    case 'H': return Padded(date.Hour(), count);
    // Maps 0 to 12, 12 to 12 and 13 to 1, since a 12-hour clock has no hour 0.
    case 'h': return Padded((date.Hour() + 11) % 12 + 1, count);
    case 'm': return Padded(date.Minute(), count);
    case 's': return Padded(date.Second(), count);
    // Padded to all seven digits first, so that cutting keeps the leading ones: 0.0389 s is
    // "0389000", and "fff" gives "038". It cuts and does not round.
    case 'f': return Padded(date.Ticks() % TimeSpan::TicksPerSecond, FractionDigits).substr(0, count);
    case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
    // Separators and letters without a meaning come out as they went in.
    default: return std::string(count, letter);
    }
}

// Reads a text from the left. After the first mismatch it stays unsound.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : m_Rest(text) {}

    bool AtEnd() const { return m_Rest.empty(); }
    bool IsSoundToTheEnd() const { return m_IsSound && AtEnd(); }
    void Require(bool condition) { m_IsSound = m_IsSound && condition; }

    // Takes one character if it is among those given. A miss leaves the scanner sound, which suits
    // optional parts; wrap the call in Require() for a part that must be there.
    bool Accept(std::string_view anyOf)
    {
        const bool matches = !AtEnd() && anyOf.find(m_Rest[0]) != std::string_view::npos;
        m_Rest.remove_prefix(matches ? 1 : 0);
        return matches;
    }

    std::string_view Digits(size_t maxCount)
    {
        // Without a non-digit the search gives npos, and maxCount or the end of the text sets the
        // limit.
        const std::string_view digits = m_Rest.substr(0, std::min(maxCount, m_Rest.find_first_not_of("0123456789")));
        m_Rest.remove_prefix(digits.size());
        Require(!digits.empty());
        return digits;
    }

    // Takes fewer digits than the maximum too, so "3" and "03" read alike. After a mismatch it
    // still returns a number, and callers carry on with it.
    int Number(size_t maxDigits, int max)
    {
        const int number = Strings::ParseInt(Digits(maxDigits)).value_or(0);
        Require(number <= max);
        return number;
    }

private:
    std::string_view m_Rest;
    bool m_IsSound = true;
};

DateTime ScanDate(Scanner& scanner)
{
    const int year = scanner.Number(4, 9999);
    scanner.Require(scanner.Accept("-/"));
    const int month = scanner.Number(2, 12);
    scanner.Require(scanner.Accept("-/"));
    const int day = scanner.Number(2, 31);
    // The limit of 31 lets 30 February through, and nothing above rejects a zero; this check does
    // both. The constructor below clamps its parts, so even a bad date gives a defined value.
    scanner.Require(DateTime::IsValidDate(year, month, day));
    return {year, month, day};
}

TimeSpan ScanTime(Scanner& scanner)
{
    // Each part gets its own statement, because the order in which a call's arguments are
    // evaluated is not fixed.
    const int hour = scanner.Number(2, 23);
    scanner.Require(scanner.Accept(":"));
    const int minute = scanner.Number(2, 59);
    const int second = scanner.Accept(":") ? scanner.Number(2, 59) : 0;
    std::string fraction(scanner.Accept(".") ? scanner.Digits(std::string_view::npos) : "");
    // Brings the fraction to exactly seven digits, which makes it a count of ticks: "25" becomes
    // "2500000", a quarter of a second. Further digits are cut off.
    fraction.resize(FractionDigits, '0');
    return TimeSpan(hour, minute, second) + TimeSpan(*Strings::ParseLong(fraction));
}

TimeSpan ScanOffset(Scanner& scanner)
{
    if (scanner.Accept("Zz"))
        return {};
    const bool isWest = scanner.Accept("-");
    scanner.Require(isWest || scanner.Accept("+"));
    const int hours = scanner.Number(2, 14);
    // Reads "+05:30", "+0530" and "+05" alike, but a colon must be followed by minutes.
    const int minutes = scanner.Accept(":") || !scanner.AtEnd() ? scanner.Number(2, 59) : 0;
    return isWest ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
}

// 0 if the word names no month.
int MonthOf(std::string_view word)
{
    const auto found = std::ranges::find_if(MonthNames, [word](std::string_view name) {
        return Strings::EqualsIgnoreCase(word, name.substr(0, ShortNameLength));
    });
    return found == MonthNames.end() ? 0 : static_cast<int>(found - MonthNames.begin()) + 1;
}

std::optional<DateTime> FromWords(std::string year, std::string_view month, std::string_view day, std::string_view time)
{
    // Two-digit years below 70 belong to this century: "69" is 2069 and "94" is 1994. Comparing as
    // text works because both sides have two characters.
    if (year.size() == 2)
        year.insert(0, year < "70" ? "20" : "19");
    // Parse() would also take an offset or "Z" and turn the result into local time, while this one
    // must stay in UTC.
    if (time.find_first_not_of("0123456789:") != std::string_view::npos)
        return std::nullopt;
    // An unknown month becomes 0 here, which Parse() rejects.
    return DateTime::Parse(Format("{0}-{1}-{2} {3}", year, MonthOf(month), day, time));
}
} // namespace

std::string TimeSpan::ToString() const
{
    // The sign is written once in front, so the parts must be positive: minus 90 seconds gives
    // "-00:01:30".
    const TimeSpan length = Abs();
    return Format("{0}{1}{2:D2}:{3:D2}:{4:D2}", m_Ticks < 0 ? "-" : "",
                  length.Days() > 0 ? Format("{0}.", length.Days()) : "", length.Hours(), length.Minutes(),
                  length.Seconds());
}

std::string DateTime::ToString() const
{
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty())
    {
        const char first = pattern[0];
        size_t length = 0;
        if (first == '\\')
        {
            length = 2;
            text += pattern.substr(1, 1);
        }
        else if (first == '\'' || first == '"')
        {
            // A quote that is never closed runs to the end of the pattern.
            const size_t close = std::min(pattern.find(first, 1), pattern.size());
            length = close + 1;
            text += pattern.substr(1, close - 1);
        }
        else
        {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            text += WriteField(*this, first, length);
        }
        // The length can reach past the end, after an unclosed quote or a lone backslash, and
        // remove_prefix() must not.
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

std::string DateTime::ToIso8601() const
{
    std::string fraction = ToString(".fffffff");
    // Strips trailing zeros, and the point as well if nothing else is left: ".2500000" becomes
    // ".25" and ".0000000" becomes empty.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return ToString("yyyy-MM-ddTHH:mm:ss") + fraction;
}

std::string DateTime::ToHttpDate() const
{
    // GMT is quoted because its M would otherwise be written as the month.
    return ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    // The scanner only views this text, so it needs a variable that outlives the scanner.
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    DateTime date = ScanDate(scanner);
    if (scanner.Accept("Tt "))
    {
        date += ScanTime(scanner);
        // Whatever follows the time must be an offset. Subtracting it gives UTC: 14:30+02:00 is
        // 12:30 UTC, which then becomes local. A time without an offset is returned as written.
        if (!scanner.AtEnd())
            date = (date - ScanOffset(scanner)).ToLocalTime();
    }
    return scanner.IsSoundToTheEnd() ? std::optional(date) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text)
{
    // Turning hyphens into blanks gives the first two forms the same six words, and dropping
    // empties absorbs the double blank before a one-digit day. The weekday is not checked against
    // the date.
    const auto words = Strings::Split(Strings::Replace(Strings::Trim(text), "-", " "), ' ', Strings::Empties::Drop);
    // "Sun, 06 Nov 1994 08:49:37 GMT" and "Sunday, 06-Nov-94 08:49:37 GMT"
    if (words.size() == 6 && (words[5] == "GMT" || words[5] == "UTC"))
        return FromWords(words[3], words[2], words[1], words[4]);
    // "Sun Nov  6 08:49:37 1994"
    if (words.size() == 5)
        return FromWords(words[4], words[1], words[2], words[3]);
    return std::nullopt;
}
