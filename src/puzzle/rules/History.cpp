/*
 * Keeps the cells in play and the uncleared lines in two sorted lists, and uses them to take
 * pairs, undo them, score them and tell when play ends. ListCellsInPlay has to fill both lists
 * before the rest can work. From then on each change inserts in place or erases, because the
 * lookups are binary searches. FindCellPair records a Step, takes the two cells, lets cleared
 * lines go and adds the score, and UndoFindPair puts the cells of such a Step and their lines
 * back.
 */
#include "puzzle/rules/History.h"

#include "app/core/ExtensionMethodList.h"
#include "app/storage/PlayerDataModule.h"
#include "puzzle/model/Lists.h"

namespace
{
constexpr int LineAddScore = 50;

// Where a position belongs among cells in reading order.
CellList::const_iterator PlaceOf(const CellList& cells, CellPos pos)
{
    return std::ranges::lower_bound(cells, pos, {}, &CellData::m_Pos);
}

void CountCarnivalDigits(const CellList& cells)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    if (!player.IsNumberCarnivalTurnOn())
        return;

    const int digit = player.NumberCarnivalNum();
    const int count = std::ranges::count(cells, digit, &CellData::m_Value);
    if (digit != 0 && count > 0)
        player.AddNumberCarnivalArcadeAmount(count);
}
} // namespace

void History::ListCellsInPlay()
{
    m_UseCellDataList.clear();
    m_ShowIndexList.clear();
    // Going through the lines in index order leaves m_ShowIndexList ascending, which the searches
    // below rely on.
    for (const auto& line : m_LineList)
    {
        if (line->CheckIsFind())
            continue;
        m_ShowIndexList.push_back(line->m_LineIndex);
        Lists::Append(m_UseCellDataList, line->GetUseCellList());
    }
}

int History::GetLineShowIndex(int lineIndex) const
{
    if (lineIndex >= LineCount())
        return lineIndex - LineCount() + GetUseLineCount();
    return std::ranges::upper_bound(m_ShowIndexList, lineIndex) - m_ShowIndexList.begin() - 1;
}

int History::GetShowLineDataIndex(int showIndex) const
{
    if (showIndex < 0)
        return -1;
    const int rowsBeyond = showIndex - GetUseLineCount();
    return rowsBeyond < 0 ? m_ShowIndexList[showIndex] : LineCount() + rowsBeyond;
}

void History::InsertLineIndex(int lineIndex)
{
    // Both cells of an undone pair can lie in the same cleared line, which must not be listed
    // twice.
    if (!std::ranges::binary_search(m_ShowIndexList, lineIndex))
        m_ShowIndexList.insert(std::ranges::lower_bound(m_ShowIndexList, lineIndex), lineIndex);
}

CellData* History::GetCellData(int place) const
{
    const int count = std::ssize(m_UseCellDataList);
    // Adding the count keeps the remainder from going negative: among 5 cells, place -1 gives 4
    // and place 5 gives 0. An empty list is ruled out first, as it would divide by zero.
    return count > 0 && place >= -1 && place <= count ? m_UseCellDataList[(place + count) % count] : nullptr;
}

int History::GetCellDataIndex(const CellData& cell) const
{
    const auto place = PlaceOf(m_UseCellDataList, cell.m_Pos);
    // The search goes by position but the match by address, so a copy of a board cell, such as a
    // Step holds, gives -1.
    return place != m_UseCellDataList.end() && *place == &cell ? place - m_UseCellDataList.begin() : -1;
}

void History::InsertCellData(CellData& cell)
{
    if (GetCellDataIndex(cell) < 0)
        m_UseCellDataList.insert(PlaceOf(m_UseCellDataList, cell.m_Pos), &cell);
}

void History::DropIfOutOfPlay(const CellData& cell)
{
    const int place = GetCellDataIndex(cell);
    if (place >= 0 && !cell.IsUseCell())
        Lists::TakeAt(m_UseCellDataList, place);
}

CellList History::GetRandomUseCellList() const
{
    return Lists::InRandomOrder(Lists::Where(m_UseCellDataList, &CellData::IsNotFindNum));
}

int History::FindCellPair(CellData& a, CellData& b)
{
    const CellList pair = {&a, &b};
    // The step is made before either cell changes, so that it records them as they were.
    Step step(StepType::FindPair, pair);

    std::vector<int> clearedLines;
    for (CellData* cell : pair)
    {
        // A cell whose DoFlip returns true stays on the board for this move, so its line cannot be
        // cleared by it.
        if (cell->DoFlip())
            continue;
        TakeCell(*cell);
        CheckFindLine(cell->m_Pos.line, clearedLines);
    }

    // The score waits until both cells are handled, since either may clear a line. A flipped cell
    // still counts towards the pair.
    step.m_AddScore = GetPairScore(pair, std::ssize(clearedLines));
    m_Score += step.m_AddScore;
    return m_StepList.emplace_back(std::move(step)).m_AddScore;
}

void History::TakeCell(CellData& cell)
{
    // The mark comes first, because DropIfOutOfPlay asks the cell whether it is still in use.
    cell.SetIsFind(true);
    DropIfOutOfPlay(cell);
}

void History::CheckFindLine(int lineIndex, std::vector<int>& clearedLines)
{
    LineData* line = GetLineData(lineIndex);
    if (!line || !line->CheckIsFind() || Lists::Contains(clearedLines, lineIndex))
        return;

    clearedLines.push_back(lineIndex);
    FindLine(*line);
}

void History::FindLine(LineData& line)
{
    std::erase(m_ShowIndexList, line.m_LineIndex);
}

int History::GetPairScore(const CellList& cells, int clearedLineCount)
{
    CountCarnivalDigits(cells);

    // Each cell is worth half a pair: two cells and one cleared line give 50 + 20 * 10 / 20 = 60,
    // that is 50 for the line and 10 for the pair.
    const int score = clearedLineCount * LineAddScore + std::ssize(cells) * PairAddScore / 2;
    const bool hasPass = PlayerDataModule::Instance().TenPassIsGetPass();
    return hasPass ? static_cast<int>(score * GameDefine::TenPassScoreRate) : score;
}

void History::UndoFindPair(const Step& step)
{
    for (const CellData& before : step.m_DataList)
        ReopenCell(*GetCellData(before.m_Pos));
}

void History::ReopenCell(CellData& cell)
{
    cell.SetIsFind(false);
    InsertCellData(cell);
    InsertLineIndex(cell.m_Pos.line);
}

bool History::CheckGameComplete() const
{
    return std::ranges::none_of(m_UseCellDataList, &CellData::IsNotFindNum);
}

bool History::CheckGameFailure() const
{
    const auto isUsableProp = [](const CellData* cell) { return cell->IsFindTypeProp() && !cell->IsStoneIceOrWeb(); };
    // The prop test runs first because it is cheap, while the pair search tries every open number
    // before it gives up.
    return std::ranges::none_of(m_UseCellDataList, isUsableProp) && !TryFindCellPair();
}

std::vector<int> History::RandomNewList(int rows, int useNum, const std::vector<int>& targetNumbers)
{
    const int count = std::max(rows * GameDefine::ColumnNum - useNum, 0);

    std::vector<int> numbers;
    for (int copy = 0; copy < count / Digits::PairTableDigits; ++copy)
    {
        for (const auto [low, high] : Digits::PairTable)
            numbers.insert(numbers.end(), {low, high});
    }

    // Drawing works on a copy, so the shared table stays whole.
    std::vector<Digits::PairRow> unusedRows(Digits::PairTable.begin(), Digits::PairTable.end());
    while (std::ssize(numbers) < count)
    {
        auto [low, high] = Lists::Draw(unusedRows);
        // A target digit gives way to its partner: if 3 is a target, a row of 3 and 7 adds 7
        // twice.
        if (Lists::Contains(targetNumbers, low))
            low = high;
        else if (Lists::Contains(targetNumbers, high))
            high = low;
        numbers.insert(numbers.end(), {low, high});
    }
    // An odd count has room for only half of the last pair.
    numbers.resize(count);

    ExtensionMethodList::Shuffle(numbers);
    return numbers;
}
