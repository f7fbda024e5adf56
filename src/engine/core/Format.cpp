#include "engine/core/Format.h"

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace
{
// Formats come from translations too, so they cannot ask for any width they like.
constexpr int MaxWidth = 99;
constexpr int DefaultDecimals = 2;
constexpr size_t NotFound = std::string_view::npos;

// A letter and an optional count, such as "D2".
struct Style
{
    char m_Letter = 0;
    std::optional<int> m_Count;

    explicit Style(std::string_view text)
    {
        if (text.empty() || text.find_first_not_of("0123456789", 1) != NotFound)
            return;
        m_Letter = text[0];
        if (const std::optional<int> count = Strings::ParseInt(text.substr(1)))
            m_Count = std::min(*count, MaxWidth);
    }
};

struct Digits
{
    int m_MinWhole = 1;
    int m_MinDecimals = 0;
    int m_MaxDecimals = 0;
    bool m_IsGrouped = false;
};

// Halves round away from zero, as on paper: the rounding works on the shortest decimal form of the number, since
// the binary value of 2.675 lies a little below it.
std::string WriteDigits(std::string_view shortest, int powerOfTen, const Digits& digits)
{
    const size_t exponentAt = shortest.find('e');
    const int exponent = exponentAt == NotFound ? 0 : Strings::ParseInt(shortest.substr(exponentAt + 1)).value_or(0);
    const std::string scaled =
        fmt::format("{}e{}", shortest.substr(0, exponentAt), exponent + powerOfTen + digits.m_MaxDecimals);
    long double exact = 0;
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), exact);
    const long double units = std::round(exact);

    const std::string all = fmt::format("{:0>{}.0f}", std::abs(units), digits.m_MinWhole + digits.m_MaxDecimals);
    std::string whole = all.substr(0, all.size() - digits.m_MaxDecimals);
    std::string decimals = all.substr(whole.size());
    while (std::ssize(decimals) > digits.m_MinDecimals && decimals.back() == '0')
        decimals.pop_back();
    for (auto at = std::ssize(whole) - 3; digits.m_IsGrouped && at > 0; at -= 3)
        whole.insert(at, ",");
    return (units < 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

// A picture such as "00", "#,##0" or "0.0#%"; text before and after the digits is kept.
std::string WritePicture(std::string_view shortest, std::string_view picture)
{
    const size_t first = picture.find_first_of("0#.");
    const size_t end = picture.find_last_of("0#") + 1;
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };

    const Digits digits{zeros(whole), zeros(decimals), static_cast<int>(decimals.size()), whole.find(',') != NotFound};
    const int powerOfTen = picture.find('%') == NotFound ? 0 : 2;
    return fmt::format("{}{}{}", picture.substr(0, first), WriteDigits(shortest, powerOfTen, digits),
                       picture.substr(end));
}

std::string WriteNumber(const std::string& shortest, std::string_view styleText)
{
    const Style style(styleText);
    const int decimals = style.m_Count.value_or(DefaultDecimals);
    switch (style.m_Letter)
    {
    case 'D':
    case 'd': return WriteDigits(shortest, 0, {style.m_Count.value_or(1)});
    case 'F':
    case 'f': return WriteDigits(shortest, 0, {1, decimals, decimals});
    case 'N':
    case 'n': return WriteDigits(shortest, 0, {1, decimals, decimals, true});
    case 'P':
    case 'p': return WriteDigits(shortest, 2, {1, decimals, decimals, true}) + "%";
    case 'G':
    case 'g': return shortest;
    default: break;
    }
    const bool isPicture = styleText.size() <= MaxWidth && styleText.find_first_of("0#") != NotFound;
    return isPicture ? WritePicture(shortest, styleText) : shortest;
}

std::string WriteInteger(int64_t value, std::string_view styleText)
{
    const Style style(styleText);
    if (style.m_Letter == 'X')
        return fmt::format("{:0{}X}", value, style.m_Count.value_or(1));
    if (style.m_Letter == 'x')
        return fmt::format("{:0{}x}", value, style.m_Count.value_or(1));
    return WriteNumber(std::to_string(value), styleText);
}

template <class Real>
std::string WriteReal(Real value, std::string_view style)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return WriteNumber(value == 0 ? "0" : fmt::format("{}", value), style);
}

// Takes what stands between the braces: "index[,width][:style]".
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> arguments)
{
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> index = Strings::ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == NotFound ? 0 : Strings::ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;

    std::string text = arguments[*index].ToString(colon == NotFound ? "" : placeholder.substr(colon + 1));
    if (*width != 0)
        text.insert(*width < 0 ? text.size() : 0, std::max(0, std::abs(*width) - Strings::Utf8Length(text)), ' ');
    return text;
}

std::string FillAll(std::string_view format, std::span<const FormatArg> arguments)
{
    std::string result;
    for (size_t at = 0; at < format.size(); ++at)
    {
        const std::string_view rest = format.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}"))
        {
            result += format[at++];
            continue;
        }
        const size_t close = rest[0] == '{' ? rest.find('}') : NotFound;
        const auto filled = close == NotFound ? std::nullopt : Fill(rest.substr(1, close - 1), arguments);
        if (filled)
        {
            result += *filled;
            at += close;
        }
        else
            result += rest[0];
    }
    return result;
}
} // namespace

FormatArg::FormatArg(const DateTime& date) : m_Kind(Kind::Date), m_Integer(date.Ticks()) {}

FormatArg::FormatArg(const TimeSpan& span) : m_Kind(Kind::Span), m_Integer(span.Ticks()) {}

std::string FormatArg::ToString(std::string_view style) const
{
    switch (m_Kind)
    {
    case Kind::Text: break;
    case Kind::Flag: return m_Integer ? "True" : "False";
    case Kind::Character: return std::string(1, static_cast<char>(m_Integer));
    case Kind::Float: return WriteReal(static_cast<float>(m_Real), style);
    case Kind::Double: return WriteReal(m_Real, style);
    case Kind::Date: return style.empty() ? DateTime(m_Integer).ToString() : DateTime(m_Integer).ToString(style);
    case Kind::Span: return TimeSpan(m_Integer).ToString();
    case Kind::Integer:
        // An enumeration shows its name, unless a style asks for its number.
        if (m_Text.empty() || !style.empty())
            return WriteInteger(m_Integer, style);
    }
    return std::string(m_Text);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> arguments)
{
    return FillAll(format, arguments);
}

std::string FormatList(std::string_view format, const std::vector<FormatArg>& arguments)
{
    return FillAll(format, arguments);
}

std::string FormatList(std::string_view format, const std::vector<std::string>& arguments)
{
    return FillAll(format, std::vector<FormatArg>(arguments.begin(), arguments.end()));
}
