#pragma once

#include "puzzle/model/CellData.h"

#include <optional>
#include <string_view>

// The small pieces that every saved text of a level is made of: fields between separators, without any escaping.
namespace SavedText
{
// No count that play can reach comes near this, and a few of them can still be added up in an int.
inline constexpr int MaxNumber = 99'999'999;

using Fields = std::vector<std::string>;

// The pieces between separators, without the empty ones.
Fields Pieces(std::string_view text, char separator);

// A decimal integer from 0 to MaxNumber, or nothing.
std::optional<int> ReadNumber(std::string_view text);

template <NamedEnum Kind>
std::optional<Kind> KindOfNumber(int number)
{
    const Kind kind = static_cast<Kind>(number);
    return EnumName(kind).empty() ? std::nullopt : std::optional(kind);
}

// Takes a name or a number.
template <NamedEnum Kind>
std::optional<Kind> ReadKind(std::string_view text)
{
    const std::optional<int> number = ReadNumber(text);
    return number ? KindOfNumber<Kind>(*number) : ParseEnum<Kind>(text);
}

// "2-7-0-None": column, value, taken flag and FindType. Lines and steps both hold their cells so.
void WriteCell(std::string& text, const CellData& cell);
// Reads those fields from `first` on. The FindType may be missing.
std::optional<CellData> ReadCell(int lineIndex, const Fields& fields, size_t first = 0);

// Appends every item with `write(item)`, and the separator between them.
template <class Items, class Write>
void WriteJoined(std::string& text, const Items& items, char separator, Write write)
{
    bool isFirst = true;
    for (const auto& item : items)
    {
        if (!std::exchange(isFirst, false))
            text += separator;
        write(item);
    }
}
} // namespace SavedText
