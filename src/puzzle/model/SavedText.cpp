/*
 * Reads and writes the small parts of a saved text: pieces, numbers and cells. Reading goes
 * through ReadNumber, which refuses what is out of range, and a cell with a bad column or value
 * comes back as nothing.
 */
#include "puzzle/model/SavedText.h"

#include "engine/core/Strings.h"

namespace SavedText
{
Fields Pieces(std::string_view text, char separator)
{
    return Strings::Split(text, separator, Strings::Empties::Drop);
}

std::optional<int> ReadNumber(std::string_view text)
{
    const std::optional<int> number = Strings::ParseInt(text);
    return number && *number >= 0 && *number <= MaxNumber ? number : std::nullopt;
}

void WriteCell(std::string& text, const CellData& cell)
{
    text += std::to_string(cell.m_Pos.column);
    text += '-';
    text += std::to_string(cell.m_Value);
    text += cell.m_IsFind ? "-1-" : "-0-";
    text += EnumName(cell.m_FindType);
}

std::optional<CellData> ReadCell(int lineIndex, const Fields& fields, size_t first)
{
    enum Field
    {
        Column,
        Value,
        IsFind,
        Type
    };

    // A step passes 1 as `first`, so it needs at least four fields: line, column, value and flag.
    if (fields.size() <= first + IsFind)
        return std::nullopt;
    const std::optional<int> column = ReadNumber(fields[first + Column]);
    const std::optional<int> value = ReadNumber(fields[first + Value]);
    if (!column || !IsColumn(*column) || !value)
        return std::nullopt;

    CellData cell({lineIndex, *column}, *value, fields[first + IsFind] == "1");
    // An unknown FindType does not reject the cell; it is read as None.
    if (fields.size() > first + Type)
        cell.SetFindType(ReadKind<FindType>(fields[first + Type]).value_or(FindType::None));
    return cell;
}
} // namespace SavedText
