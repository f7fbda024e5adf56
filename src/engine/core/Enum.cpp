/*
 * Turns the text of an enum's declaration into parallel lists of names and values, and searches
 * them in either direction. The constructor works through the entries in order, so a value can
 * refer to names before it.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

EnumTable::EnumTable(std::string_view declaration)
{
    for (const std::string& entry : Strings::Split(declaration, ','))
    {
        if (Strings::IsBlank(entry))
            continue;
        const std::vector<std::string> sides = Strings::Split(entry, '=');
        if (sides.size() > 1)
            m_Values.push_back(Evaluate(sides[1]));
        else
            m_Values.push_back(m_Values.empty() ? 0 : m_Values.back() + 1);
        m_Names.push_back(Strings::Trim(sides[0]));
    }
}

EnumTable::~EnumTable() = default;

const std::string& EnumTable::NameOf(int value) const
{
    // Static, because the function returns a reference to it.
    static const std::string nameless;
    // If several names share a value, the first one declared is found.
    const auto found = std::ranges::find(m_Values, value);
    return found == m_Values.end() ? nameless : m_Names[found - m_Values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const
{
    const auto found = std::ranges::find(m_Names, name);
    if (found == m_Names.end())
        return std::nullopt;
    return m_Values[found - m_Names.begin()];
}

int EnumTable::Evaluate(std::string_view expression) const
{
    // Split before anything else, so each side may itself be a number or an earlier name: "1 << 3"
    // gives 8.
    if (const size_t shift = expression.find("<<"); shift != std::string_view::npos)
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));

    // strtol() does not know the digit separators of C++, so 1'000 becomes 1000.
    const std::string term = Strings::Replace(Strings::Trim(expression), "'", "");
    if (const std::optional<int> earlier = ValueOf(term))
        return *earlier;

    char* end = nullptr;
    // Base 0 reads hexadecimal and octal by their prefixes, as C++ does.
    const long number = std::strtol(term.c_str(), &end, 0);
    if (*end != '\0')
        throw std::logic_error("NAMED_ENUM cannot work out the value " + term);
    return static_cast<int>(number);
}
