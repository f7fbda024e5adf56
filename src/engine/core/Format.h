#pragma once

#include "engine/core/Enum.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>

class DateTime;
class TimeSpan;

// One argument of Format(). It only points at texts and dates, so it must not outlive them.
class FormatArg
{
public:
    FormatArg(std::string_view text) : m_Text(text) {}
    FormatArg(const std::string& text) : m_Text(text) {}
    FormatArg(const char* text) : m_Text(text ? text : "") {}
    FormatArg(float number) : m_Kind(Kind::Float), m_Real(number) {}
    FormatArg(double number) : m_Kind(Kind::Double), m_Real(number) {}
    FormatArg(const DateTime& date);
    FormatArg(const TimeSpan& span);

    template <std::integral T>
    FormatArg(T value) : m_Kind(KindOf<T>), m_Integer(static_cast<int64_t>(value))
    {
    }

    template <class E>
    requires std::is_enum_v<E> FormatArg(E value) : m_Kind(Kind::Integer), m_Integer(static_cast<int64_t>(value))
    {
        if constexpr (NamedEnum<E>)
            m_Text = EnumName(value);
    }

    std::string ToString(std::string_view style = {}) const;

private:
    enum class Kind
    {
        Text,
        Flag,
        Character,
        Integer,
        Float,
        Double,
        Date,
        Span,
    };

    template <class T>
    static constexpr Kind KindOf = std::same_as<T, bool> ? Kind::Flag
                                                         : (std::same_as<T, char> ? Kind::Character : Kind::Integer);

    Kind m_Kind = Kind::Text;
    std::string_view m_Text;
    int64_t m_Integer = 0;
    double m_Real = 0;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> arguments);
std::string FormatList(std::string_view format, const std::vector<FormatArg>& arguments);
std::string FormatList(std::string_view format, const std::vector<std::string>& arguments);

// Fills `{0}`, `{1:D2}` and `{2,-8}` (padded); `{{` and `}}` are braces. Numbers take the styles D2, F1, N0, P0, X8
// and pictures such as 00 or 0.##; dates take a pattern of DateTime::ToString. Flags read "True" and "False".
// A placeholder that is malformed or has no argument stays as it is, so a bad translation does no harm.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments)
{
    return FormatList(format, std::initializer_list<FormatArg>{FormatArg(arguments)...});
}
