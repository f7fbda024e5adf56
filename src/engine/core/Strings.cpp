/*
 * Cuts, converts and encodes UTF-8 text, with ICU for the properties of characters. Whatever reads
 * code points steps through the text with NextCodePoint, which moves a byte index and turns
 * malformed bytes into U+FFFD; EncodeUtf8 is the way back. Replace and Lines are built on Split,
 * and the number parsers share ParseNumber.
 */
#include "engine/core/Strings.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{
constexpr std::string_view Blanks = " \t\n\v\f\r";
constexpr char32_t Replacement = 0xFFFD;
constexpr size_t NotFound = std::string_view::npos;

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(Blanks);
    // Without the check, a text of blanks alone would make substr start at npos and throw.
    return first == NotFound ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trimmed(text);
    // std::from_chars takes no leading plus. One is dropped here, but "+-5" keeps it and so is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, which refuses "12px". from_chars also reads "inf" and "nan"
    // as fractions; the last test refuses those.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Needs `at` below the text's size. Each call moves it by at least one byte, so the loops that use
// it come to an end.
char32_t NextCodePoint(std::string_view text, size_t& at)
{
    UChar32 codePoint = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the library's macro steps `at` inside its own tests
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), at, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

// Maps one code point to one, so "ß" stays "ß" in ToUpper and does not become "SS".
std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32))
{
    std::string mapped;
    for (size_t at = 0; at < text.size();)
        mapped += Strings::EncodeUtf8(static_cast<char32_t>(map(static_cast<UChar32>(NextCodePoint(text, at)))));
    return mapped;
}

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != NotFound;
}
} // namespace

namespace Strings
{
std::vector<std::string> Split(std::string_view text, char separator, Empties empties)
{
    return Split(text, std::string_view(&separator, 1), empties);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties)
{
    std::vector<std::string> pieces;
    while (true)
    {
        // An empty separator would be found at 0 again and again without end, so the text then
        // stays whole.
        const size_t end = separator.empty() ? NotFound : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (empties == Empties::Keep || !piece.empty())
            pieces.emplace_back(piece);
        if (end == NotFound)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Lines(std::string_view text)
{
    // "\r\n" turns into two line ends, and the empty piece between them is dropped.
    return Split(Replace(text, "\r", "\n"), '\n', Empties::Drop);
}

std::string Trim(std::string_view text)
{
    return std::string(Trimmed(text));
}

// Matches are taken from the left and do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
// An empty `from` leaves the text as it was.
std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != NotFound;
}

bool IsBlank(std::string_view text)
{
    return Trimmed(text).empty();
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    return ToUpper(left) == ToUpper(right);
}

std::string ToLower(std::string_view text)
{
    return MapCodePoints(text, u_tolower);
}

std::string ToUpper(std::string_view text)
{
    return MapCodePoints(text, u_toupper);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToLower(Trimmed(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    for (size_t at = 0; at < text.size();)
        codePoints += NextCodePoint(text, at);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        text += EncodeUtf8(codePoint);
    return text;
}

std::string EncodeUtf8(char32_t codePoint)
{
    // The macro below checks nothing, so surrogates and values above U+10FFFF are replaced first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = Replacement;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    return {bytes, length};
}

int Utf8Length(std::string_view text)
{
    int length = 0;
    for (size_t at = 0; at < text.size(); ++length)
        NextCodePoint(text, at);
    return length;
}

int Utf16Length(std::string_view text)
{
    int length = 0;
    for (size_t at = 0; at < text.size();)
        length += U16_LENGTH(NextCodePoint(text, at));
    return length;
}

// Cuts between code points, never inside one: two from "héllo" are three bytes. A length of zero
// or less gives an empty text.
std::string Utf8Cut(std::string_view text, int length)
{
    size_t end = 0;
    for (; length > 0 && end < text.size(); --length)
        NextCodePoint(text, end);
    return std::string(text.substr(0, end));
}

bool IsLetter(char32_t codePoint)
{
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool IsDigit(char32_t codePoint)
{
    return u_isdigit(static_cast<UChar32>(codePoint));
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    // Works byte by byte, so "é" becomes "%C3%A9". The cast keeps bytes above 127 from turning
    // negative.
    for (const char c : text)
        encoded += IsUnreserved(c) ? ToString(c) : Format("%{0:X2}", static_cast<uint8_t>(c));
    return encoded;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at)
    {
        uint8_t byte = 0;
        const char* digits = text.data() + at + 1;
        // An escape needs two hex digits within the text; "100%" and "%4g" are copied unchanged.
        const bool isEscape =
            text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[at];
        at += isEscape ? 2 : 0;
    }
    return decoded;
}
} // namespace Strings
