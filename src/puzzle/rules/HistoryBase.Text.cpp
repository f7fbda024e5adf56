/*
 * Writes a board to one line of text and reads it back. Fields are parted by '|', and the lines
 * and steps inside their fields by ';'. ReadText takes the lines first, because ReadSteps checks
 * its cells against them, and then the single values. A false result can leave the board half
 * filled, which is why the constructor that calls it starts over.
 */
#include "puzzle/rules/HistoryBase.h"

#include "engine/core/Strings.h"
#include "puzzle/model/SavedText.h"

namespace
{
// The fields of a saved game. Those from Steps on may be missing, as they are from the built-in boards.
enum Field : size_t
{
    // These values are positions in the split text, so their order must match the arguments of
    // Format in ToString.
    Score,
    UseTime,
    Lines,
    Steps,
    HintCount,
    PropCount,
    IsFirstEnter,
    Booster,
};

template <class Value>
bool Keep(const std::optional<Value>& read, Value& value)
{
    // A failed read leaves the old value in place.
    value = read.value_or(value);
    return read.has_value();
}
} // namespace

std::string HistoryBase::ToString() const
{
    std::string lines;
    SavedText::WriteJoined(lines, m_LineList, ';', [&](const auto& line) { lines += line->ToString(); });
    std::string steps;
    SavedText::WriteJoined(steps, m_StepList, ';', [&](const Step& step) { steps += step.ToString(); });

    return Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}", m_Score, m_UseTime, lines, steps, m_HintCount, m_PropCount,
                  m_IsFirstEnter ? "1" : "0", static_cast<int>(m_BoostPropType));
}

bool HistoryBase::ReadText(std::string_view text)
{
    const SavedText::Fields fields = Strings::Split(text, '|');
    const auto has = [&](Field field) { return field < fields.size(); };
    const auto readNumber = [&](Field field, int& number) {
        // A missing field is no error and keeps the present value, but a field that is there and
        // cannot be read fails the whole text.
        return !has(field) || Keep(SavedText::ReadNumber(fields[field]), number);
    };

    if (!has(Lines) || !ReadLines(fields[Lines]) || (has(Steps) && !ReadSteps(fields[Steps])))
        return false;
    if (has(Booster) && !Keep(SavedText::ReadKind<BoostPropType>(fields[Booster]), m_BoostPropType))
        return false;

    // The flag is believed only if the field after it exists too; a shorter text counts as already
    // entered.
    m_IsFirstEnter = has(Booster) && fields[IsFirstEnter] == "1";
    return readNumber(Score, m_Score) && readNumber(UseTime, m_UseTime) && readNumber(HintCount, m_HintCount) &&
           readNumber(PropCount, m_PropCount);
}

bool HistoryBase::ReadLines(std::string_view text)
{
    for (const std::string& lineText : SavedText::Pieces(text, ';'))
    {
        const std::optional<LineData> line = LineData::Parse(lineText);
        // Lines must come numbered 0, 1, 2 and so on, because m_LineList is indexed by line index.
        // A gap or a repeat is refused.
        if (!line || line->m_LineIndex != LineCount())
            return false;
        AppendLine(*line);
    }
    return !m_LineList.empty();
}

bool HistoryBase::ReadSteps(std::string_view text)
{
    const auto isOnBoard = [this](const CellData& cell) { return CheckInRange(cell.m_Pos); };
    for (const std::string& stepText : SavedText::Pieces(text, ';'))
    {
        std::optional<Step> step = Step::Parse(stepText);
        // Undo dereferences the cells it looks up by these positions, so one cell off the board
        // rejects the text.
        if (!step || !std::ranges::all_of(step->m_DataList, isOnBoard))
            return false;
        m_StepList.push_back(std::move(*step));
    }
    return true;
}
