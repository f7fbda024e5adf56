/*
 * Parses layout text into the basic field types, records which members a component binds, and
 * keeps component factories by name. The parsers here return false on bad text and then leave the
 * target as it was. Those for Vec2 and Insets build on the list parser for floats.
 */
#include "engine/scene/Fields.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <map>

namespace
{
template <class T>
bool Take(const std::optional<T>& parsed, T& value)
{
    value = parsed.value_or(value);
    return parsed.has_value();
}

// Filled before main() runs, and never changed afterwards.
std::map<std::string_view, ComponentRegistry::Factory>& Factories()
{
    // Local to the function, so that it exists as soon as a static initialiser in any source file
    // registers a component.
    static std::map<std::string_view, ComponentRegistry::Factory> factories;
    return factories;
}
} // namespace

bool ParseField(std::string_view text, bool& value)
{
    return Take(Strings::ParseBool(text), value);
}

bool ParseField(std::string_view text, int& value)
{
    return Take(Strings::ParseInt(text), value);
}

bool ParseField(std::string_view text, float& value)
{
    return Take(Strings::ParseFloat(text), value);
}

bool ParseField(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool ParseField(std::string_view text, Vec2& value)
{
    std::vector<float> numbers;
    if (!ParseField(text, numbers) || numbers.empty() || numbers.size() > 2)
        return false;
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseField(std::string_view text, Insets& value)
{
    std::vector<float> numbers;
    // Lets 1, 2 or 4 numbers through; "5 10" repeats as left 5, top 10, right 5, bottom 10.
    if (!ParseField(text, numbers) || numbers.empty() || 4 % numbers.size() != 0)
        return false;
    const auto edge = [&](size_t index) { return numbers[index % numbers.size()]; };
    value = {edge(0), edge(1), edge(2), edge(3)};
    return true;
}

bool ParseField(std::string_view text, Color& value)
{
    static constexpr std::pair<std::string_view, Color> Named[] = {
        {"white", Colors::White}, {"black", Colors::Black}, {"clear", Colors::Clear}};
    for (const auto& [name, color] : Named)
        if (text == name)
            return Take({color}, value);

    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size()))
        return false;
    uint32_t digits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), digits, 16).ptr != text.end())
        return false;
    // For "#FF000080", the shift leaves FF0000 and the last byte gives 128 / 255, about 0.5.
    value = hasAlpha ? Color::FromRgb(digits >> 8).WithAlpha((digits & 0xFF) / 255.0f) : Color::FromRgb(digits);
    return true;
}

bool ParseField(std::string_view text, SortingLayer& value)
{
    // The position in this list becomes the enum value, so the order has to match SortingLayer.
    static constexpr std::string_view Names[] = {"Default", "UI", "UpUI", "Dialog", "UpDialog", "Overlay"};
    const auto found = std::ranges::find(Names, text);
    if (found == std::end(Names))
        return false;
    value = static_cast<SortingLayer>(found - Names);
    return true;
}

void Fields::Add(std::span<const std::string_view> names, std::initializer_list<Field> fields)
{
    const std::string_view* name = names.data();
    // Relies on as many names as fields, which Names checks at compile time.
    for (const Field& field : fields)
        m_Fields.emplace_back(field).m_Name = *name++;
}

bool ComponentRegistry::Add(std::string_view name, Factory factory)
{
    // A second factory under the same name is refused and the first one stays. The key is a view,
    // so the name has to outlive the map.
    return Factories().emplace(name, factory).second;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name)
{
    const auto found = Factories().find(name);
    return found != Factories().end() ? found->second : nullptr;
}
