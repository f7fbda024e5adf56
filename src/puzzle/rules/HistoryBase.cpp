/*
 * Holds the lines, steps and counters of a board, and answers questions about its cells. Pair
 * searches share one path: TryFindCellPair and GetCanHintNum go through the open numbers in random
 * order, GetCellDataPairList gets what a cell sees from the virtual GetAroundList, and
 * CheckCanMerge sifts out what cannot be taken with it. Derived classes supply the reading order,
 * the diagonals and the moves. Undo removes the last step here and leaves its reversal to them.
 */
#include "puzzle/rules/HistoryBase.h"

#include "app/core/ExtensionMethodList.h"
#include "puzzle/model/Lists.h"

namespace
{
// Every pair is counted from both of its cells.
constexpr int EnoughPairEnds = 13;
// With one digit of every row of the pair table, these fill a line.
constexpr int PairsInFirstLine = 2;
} // namespace

// The lines are taken as they come, so their m_LineIndex must already equal their place in the
// list. A board made this way does not count as new.
HistoryBase::HistoryBase(const std::vector<LineData>& lines) : m_IsFirstEnter(false)
{
    for (const LineData& line : lines)
        AppendLine(line);
}

HistoryBase::HistoryBase(std::string_view savedText)
{
    // Reading may have stopped halfway, so whatever was already stored is thrown away.
    if (!ReadText(savedText))
        StartOver();
}

void HistoryBase::StartOver()
{
    m_PropCount = m_HintCount = m_Score = m_UseTime = 0;
    m_LineList.clear();
    m_StepList.clear();
    m_IsFirstEnter = true;
    m_BoostPropType = BoostPropType::None;
}

LineData& HistoryBase::AppendLine(const LineData& line)
{
    // Each line has its own allocation, so pointers to lines stay valid while the list grows.
    // Lists of cell pointers, such as the cells in play, depend on that.
    return *m_LineList.emplace_back(std::make_unique<LineData>(line));
}

LineData* HistoryBase::GetLineData(int lineIndex) const
{
    return lineIndex >= 0 && lineIndex < LineCount() ? m_LineList[lineIndex].get() : nullptr;
}

bool HistoryBase::CheckIsFindLine(int lineIndex) const
{
    const LineData* line = GetLineData(lineIndex);
    return !line || line->CheckIsFind();
}

int HistoryBase::GetUseLineCount() const
{
    return LineCount() - std::ranges::count_if(m_LineList, &LineData::CheckIsFind);
}

bool HistoryBase::CheckInRange(CellPos pos) const
{
    return GetLineData(pos.line) && IsColumn(pos.column);
}

CellData* HistoryBase::GetCellData(CellPos pos) const
{
    return CheckInRange(pos) ? &m_LineList[pos.line]->m_CellDataArray[pos.column] : nullptr;
}

CellData* HistoryBase::GetShownCell(int showIndex, int column) const
{
    // A show index above the first row or below the last leads to a line index off the board, and
    // so to null.
    return GetCellData({GetShowLineDataIndex(showIndex), column});
}

CellData* HistoryBase::GetUsePairCell(CellPos pos) const
{
    CellData* cell = GetCellData(pos);
    return cell && cell->IsUsePairCell() ? cell : nullptr;
}

CellData* HistoryBase::GetRewardCellData(FindType mark) const
{
    for (const auto& line : m_LineList)
    {
        if (CellData* cell = line->GetRewardCellData(mark))
            return cell;
    }
    return nullptr;
}

FindData HistoryBase::GetFindData() const
{
    FindData totals;
    for (const auto& line : m_LineList)
        line->GetFindData(totals);
    return totals;
}

bool HistoryBase::CheckIsNear(const CellData* a, const CellData* b) const
{
    // A cell must be kept from being its own neighbour: CheckIsLineLink would accept it, as
    // nothing lies between a place and itself.
    if (!a || !b || a == b)
        return false;
    return CheckIsCommonNear(*a, *b) || (m_IsIncludeDiagonal && CheckIsDiagonalNear(*a, *b));
}

bool HistoryBase::CheckIsNear(const CellData*, const CellData*, LinkType) const
{
    return false;
}

bool HistoryBase::CheckIsCommonNear(const CellData& a, const CellData& b) const
{
    return CheckIsLineLink(a, b) || CheckIsConnect(a, b);
}

bool HistoryBase::CheckIsLineLink(const CellData& a, const CellData& b) const
{
    if (a.IsStoneIceOrWeb() || b.IsStoneIceOrWeb())
        return false;
    const bool isInLine = a.m_Pos.line == b.m_Pos.line || a.m_Pos.column == b.m_Pos.column;
    // The line or column test has to come first, because IsClearBetween needs a straight path.
    return isInLine && IsClearBetween(a.m_Pos, b.m_Pos);
}

bool HistoryBase::IsClearBetween(CellPos from, CellPos to) const
{
    const CellPos step = (to - from).Unit();
    // Both ends are left out: from column 2 to column 6 of a line, columns 3, 4 and 5 are looked
    // at, and between neighbours nothing is. The loop stops only on reaching `to`, so single steps
    // from `from` must lead exactly there.
    for (CellPos pos = from + step; pos != to; pos = pos + step)
    {
        if (GetUsePairCell(pos))
            return false;
    }
    return true;
}

CellData* HistoryBase::CheckCellDataPair(const CellData& cell) const
{
    const CellList partners = GetCellDataPairList(cell);
    // Which partner comes first depends on the order in which GetAroundList gives the cells.
    return partners.empty() ? nullptr : partners.front();
}

CellList HistoryBase::GetCellDataPairList(const CellData& cell) const
{
    if (cell.IsStoneIceOrWeb())
        return {};

    CellList seen = GetAroundList(cell, true, m_IsIncludeDiagonal);
    std::erase_if(seen, [&](const CellData* other) { return !cell.CheckCanMerge(other); });
    return seen;
}

int HistoryBase::CheckCellDataPairNum(const CellData& cell) const
{
    return std::ssize(GetCellDataPairList(cell));
}

std::optional<CellDataPair> HistoryBase::TryFindCellPair() const
{
    // The random order varies which pair is found. Without any pair, every open number is tried.
    for (CellData* cell : GetRandomUseCellList())
    {
        if (CellData* partner = CheckCellDataPair(*cell))
            return CellDataPair{cell, partner};
    }
    return std::nullopt;
}

std::optional<CellDataPair> HistoryBase::TryFindCellPair(LinkType, MergeType) const
{
    // A plain board knows no kinds of link, so this finds nothing until a derived class overrides
    // it.
    return std::nullopt;
}

int HistoryBase::GetCanHintNum() const
{
    int pairEnds = 0;
    for (const CellData* cell : GetRandomUseCellList())
    {
        pairEnds += CheckCellDataPairNum(*cell);
        // Stopping at 13 ends is enough to give 13 / 2 = 6 pairs. One cell can overshoot, so 12
        // ends followed by 4 more give 8.
        if (pairEnds >= EnoughPairEnds)
            break;
    }
    return pairEnds / 2;
}

bool HistoryBase::UseHammer(CellData&, int)
{
    return false;
}

std::optional<Step> HistoryBase::Undo()
{
    if (!CheckCanUndo())
        return std::nullopt;

    // The check above must come first, since the last index of an empty list would wrap around.
    // The step leaves the list before it is reversed, so a second undo goes on to the one before.
    Step step = Lists::TakeAt(m_StepList, m_StepList.size() - 1);
    // Any step that is not a pair is reversed as a hammer blow.
    if (step.m_StepType == StepType::FindPair)
        UndoFindPair(step);
    else
        UndoHammer(step);
    return step;
}

void HistoryBase::SetBoostPropType(BoostPropType boostPropType)
{
    // Choosing None also settles the question and ends the first entry.
    m_BoostPropType = boostPropType;
    m_IsFirstEnter = false;
}

LevelOutcome HistoryBase::CheckOutcome() const
{
    if (CheckGameComplete())
        return LevelOutcome::Complete;
    return CheckGameFailure() ? LevelOutcome::Failure : LevelOutcome::Playing;
}

CompleteSweep HistoryBase::GetCompleteAniList(LineRange)
{
    return {};
}

std::vector<int> HistoryBase::RandomNumList(int rows, bool isLive) const
{
    std::vector<int> numbers;
    if (!isLive)
    {
        for (const Digits::PairRow row : Digits::PairTable)
            numbers.push_back(Random::Chance(0.5f) ? row.low : row.high);
        for (int pair = 0; pair < PairsInFirstLine; ++pair)
        {
            // Each pick is made from the full table, so the same row can come up twice.
            const Digits::PairRow row = Random::Pick(Digits::PairTable);
            numbers.insert(numbers.end(), {row.low, row.high});
        }
        --rows;
    }
    // Without `isLive`, 3 rows give one line's worth from the table and two full sets of digits;
    // with it, three full sets.
    for (; rows > 0; --rows)
        numbers.insert(numbers.end(), Digits::All.begin(), Digits::All.end());

    // All rows are shuffled together, so the numbers from the table spread over them and form no
    // line of their own.
    ExtensionMethodList::Shuffle(numbers);
    return numbers;
}
