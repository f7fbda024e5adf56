/*
 * Turns a move into text for the saved game and back. The text nests three separators: ':' between
 * type, cells and score, ',' between cells, and '-' inside a cell. Parsing is all or nothing: one
 * unreadable cell rejects the whole step.
 */
#include "puzzle/model/Step.h"

#include "engine/core/Strings.h"
#include "puzzle/model/SavedText.h"

namespace
{
// Unlike a line's, a step's cells each begin with their line index.
std::optional<CellData> ParseCell(std::string_view text)
{
    const SavedText::Fields fields = SavedText::Pieces(text, '-');
    const std::optional<int> lineIndex = fields.empty() ? std::nullopt : SavedText::ReadNumber(fields.front());
    // Field 0 is the line index, so the cell's own fields start at 1.
    return lineIndex ? SavedText::ReadCell(*lineIndex, fields, 1) : std::nullopt;
}
} // namespace

Step::Step(StepType stepType, const CellList& cells, int addScore) : m_StepType(stepType), m_AddScore(addScore)
{
    m_DataList.reserve(cells.size());
    for (const CellData* cell : cells)
        m_DataList.push_back(cell->Clone());
}

std::string Step::ToString() const
{
    std::string text = EnumName(m_StepType) + ':';
    SavedText::WriteJoined(text, m_DataList, ',', [&](const CellData& cell) {
        // WriteCell leaves the line out, so it is put in front here, where ParseCell looks for it.
        text += std::to_string(cell.m_Pos.line);
        text += '-';
        SavedText::WriteCell(text, cell);
    });
    text += ':';
    text += std::to_string(m_AddScore);
    return text;
}

std::optional<Step> Step::Parse(std::string_view text)
{
    enum Field
    {
        Type,
        Cells,
        Score
    };

    const SavedText::Fields fields = Strings::Split(text, ':');
    if (fields.size() <= Score)
        return std::nullopt;
    const std::optional<StepType> stepType = SavedText::ReadKind<StepType>(fields[Type]);
    const std::optional<int> score = SavedText::ReadNumber(fields[Score]);
    if (!stepType || !score)
        return std::nullopt;

    // The constructor clones live cells through pointers. Here there are none yet, so the list
    // starts empty and is filled with parsed values below.
    Step step(*stepType, {}, *score);
    for (const std::string& cellText : SavedText::Pieces(fields[Cells], ','))
    {
        const std::optional<CellData> cell = ParseCell(cellText);
        if (!cell)
            return std::nullopt;
        step.m_DataList.push_back(*cell);
    }
    // A pair must have both its cells. The other step types may hold a different number, even
    // none.
    if (step.m_StepType == StepType::FindPair && step.m_DataList.size() != 2)
        return std::nullopt;
    return step;
}
