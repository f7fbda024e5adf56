#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enum class whose names are known at run time: `NAMED_ENUM(PropType, Coin = 0, Hammer, Bomb);`
// It stands at namespace scope. A value is an integer, `1 << n` or an earlier name.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int;                                                                                             \
    inline const EnumTable& EnumTableOf(Name)                                                                          \
    {                                                                                                                  \
        static const EnumTable table(#__VA_ARGS__);                                                                    \
        return table;                                                                                                  \
    }                                                                                                                  \
    enum class Name : int                                                                                              \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }

// The names and values of one enumeration, in the order declared.
class EnumTable
{
public:
    explicit EnumTable(std::string_view declaration);
    ~EnumTable();

    const std::string& NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<int>& Values() const { return m_Values; }

private:
    int Evaluate(std::string_view expression) const;

    std::vector<std::string> m_Names;
    std::vector<int> m_Values;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    EnumTableOf(value);
};

// Empty for a value that has no name.
template <NamedEnum E>
const std::string& EnumName(E value)
{
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

// Takes a name, in its exact case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const int value : EnumTableOf(E{}).Values())
        values.push_back(static_cast<E>(value));
    return values;
}
