#pragma once

#include "engine/core/Format.h"

// Work on UTF-8 text. Nothing here depends on the locale.
namespace Strings
{
enum class Empties
{
    Keep,
    Drop,
};

// An empty text gives one empty piece, unless empties are dropped.
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
// The lines that are not empty, whichever way they end.
std::vector<std::string> Lines(std::string_view text);

std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool IsBlank(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// These allow blanks around the value and a sign; anything else, or a value out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// As Format() writes it, in an optional style such as "F2". Fractions take the fewest digits that read back exactly.
inline std::string ToString(const FormatArg& value, std::string_view style = {})
{
    return value.ToString(style);
}

// The items are anything that Format() takes.
template <class Range>
std::string Join(const Range& items, std::string_view separator)
{
    std::string joined;
    bool isFirst = true;
    for (const auto& item : items)
    {
        if (!isFirst)
            joined += separator;
        joined += ToString(item);
        isFirst = false;
    }
    return joined;
}

// Malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
std::string EncodeUtf8(char32_t codePoint);
// In code points.
int Utf8Length(std::string_view text);
// In 16-bit units: a code point beyond U+FFFF counts twice.
int Utf16Length(std::string_view text);
// The first `length` code points.
std::string Utf8Cut(std::string_view text, int length);

// Of any script.
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);

// Escapes all but letters, digits and "-._~"; a space becomes "%20".
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);
} // namespace Strings
