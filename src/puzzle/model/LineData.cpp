/*
 * Fills a line of cells from numbers or saved text, writes it back as text, and answers queries
 * about its cells. Parsing splits the text at ':' into index and cells, at ',' into cells, at '-'
 * into fields and at '_' into listed values, and ToString must keep to the same separators.
 * Queries that return cells give pointers into the line's own array, so these last no longer than
 * the line.
 */
#include "puzzle/model/LineData.h"

#include "engine/core/Strings.h"
#include "puzzle/model/Lists.h"
#include "puzzle/model/SavedText.h"

namespace
{
// A saved cell's fields, and the one after them that a cell with a value list adds.
constexpr size_t CellFieldCount = 4;
// Counted from 0, so this is the fifth field.
constexpr size_t ValueListField = 4;

// "2-5-0-ElimCross-2" has five fields, and the last becomes the value list {2}. "1-3-1-None" has
// four and leaves the list empty; fewer than four are refused.
std::optional<CellData> ParseCell(int lineIndex, std::string_view text)
{
    const SavedText::Fields fields = SavedText::Pieces(text, '-');
    if (fields.size() < CellFieldCount)
        return std::nullopt;

    std::optional<CellData> cell = SavedText::ReadCell(lineIndex, fields);
    if (cell && fields.size() > ValueListField)
        cell->SetValueList(SavedText::Pieces(fields[ValueListField], '_'));
    return cell;
}
} // namespace

// Every cell gets its position here, even a blank one, because the other constructor and Parse
// build on this one.
LineData::LineData(int lineIndex, const std::vector<int>& numbers) : m_LineIndex(lineIndex)
{
    for (int column = 0; column <= LastColumn; ++column)
    {
        m_CellDataArray[column].m_Pos = {lineIndex, column};
        m_CellDataArray[column].SetValue(column < std::ssize(numbers) ? numbers[column] : 0);
    }
}

LineData::LineData(int lineIndex, const std::vector<Entry>& entries) : LineData(lineIndex)
{
    // Entries past the last column are ignored, and columns without an entry stay blank and open.
    for (int column = 0; column <= LastColumn && column < std::ssize(entries); ++column)
    {
        m_CellDataArray[column].SetValue(entries[column].value);
        m_CellDataArray[column].SetIsFind(entries[column].isFind);
    }
}

std::string LineData::ToString() const
{
    std::string text = std::to_string(m_LineIndex) + ':';
    // The callback appends straight to the text, so a cell's value list lands before the next
    // comma.
    SavedText::WriteJoined(text, m_CellDataArray, ',', [&](const CellData& cell) {
        SavedText::WriteCell(text, cell);
        if (!cell.m_ValueList.empty())
            text += '-' + Strings::Join(cell.m_ValueList, "_");
    });
    return text;
}

std::optional<LineData> LineData::Parse(std::string_view text)
{
    const SavedText::Fields halves = SavedText::Pieces(text, ':');
    if (halves.size() < 2)
        return std::nullopt;
    const std::optional<int> lineIndex = SavedText::ReadNumber(halves[0]);
    const SavedText::Fields cellTexts = SavedText::Pieces(halves[1], ',');
    // Exactly one text per column is required; together with the duplicate check below, this means
    // that every column gets filled.
    if (!lineIndex || cellTexts.size() != GameDefine::ColumnNum)
        return std::nullopt;

    LineData line(*lineIndex);
    std::array<bool, GameDefine::ColumnNum> isFilled{};
    for (const std::string& cellText : cellTexts)
    {
        const std::optional<CellData> cell = ParseCell(*lineIndex, cellText);
        // The exchange marks the column and returns whether it was marked before, so a second cell
        // for the same column rejects the whole line.
        if (!cell || std::exchange(isFilled[cell->m_Pos.column], true))
            return std::nullopt;
        line.m_CellDataArray[cell->m_Pos.column] = *cell;
    }
    return line;
}

int LineData::GetNotFindNum() const
{
    // Ghost webs and ice do not count by themselves, so a line of taken cells is cleared even
    // under a web.
    return std::ranges::count_if(m_CellDataArray, &CellData::IsLineNotFindCell);
}

void LineData::GetFindData(FindData& totals) const
{
    for (const CellData& cell : m_CellDataArray)
    {
        // Each bool adds 0 or 1. An open prop cell with a number counts as remaining too, and a
        // blank cell counts in neither total.
        totals.total += cell.HasValue();
        totals.remain += cell.HasValue() && !cell.m_IsFind;
    }
}

CellList LineData::Cells()
{
    CellList cells(m_CellDataArray.size());
    std::ranges::transform(m_CellDataArray, cells.begin(), [](CellData& cell) { return &cell; });
    return cells;
}

CellList LineData::GetUseCellList()
{
    return Lists::Where(Cells(), &CellData::IsUseCell);
}

CellList LineData::GetWebList()
{
    return Lists::Where(Cells(), &CellData::m_IsGhostWeb);
}

CellData* LineData::GetRewardCellData(FindType mark)
{
    return Lists::FirstWhere(Cells(),
                             [mark](const CellData* cell) { return cell->m_IsFind && cell->m_FindType == mark; });
}

CellData* LineData::GetLeftUsePairCell(const CellData* from)
{
    return FirstBlocker(from, -1);
}

CellData* LineData::GetRightUsePairCell(const CellData* from)
{
    return FirstBlocker(from, 1);
}

// The search starts one step beyond the given cell, so that cell is never its own blocker. From
// column 0 going left, the first column is -1 and the result is null. Without a cell, a search to
// the left starts at column 8 and one to the right at 0.
CellData* LineData::FirstBlocker(const CellData* from, int columnStep)
{
    // A cell of another line has no neighbours here, and its column must not be looked up in this
    // one.
    if (from && from->m_Pos.line != m_LineIndex)
        return nullptr;

    const int farEnd = columnStep > 0 ? 0 : LastColumn;
    for (int column = from ? from->m_Pos.column + columnStep : farEnd; IsColumn(column); column += columnStep)
    {
        if (m_CellDataArray[column].IsUsePairCell())
            return &m_CellDataArray[column];
    }
    return nullptr;
}
