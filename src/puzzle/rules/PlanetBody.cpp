/*
 * Blocks a square of cells until enough numbers have been taken around it, then frees them. The
 * constructor restores the count from the saved level and covers the cells if the target is not
 * reached. For a move, FindCellData locates the ring, notes the cells in it, saves the new count
 * and uncovers the square once the target is met. The body keeps a pointer to the board, which
 * must outlive it and have its lines before the body is made.
 */
#include "puzzle/rules/PlanetBody.h"

#include "puzzle/rules/HistoryBase.h"
#include "puzzle/saving/SavedLevel.h"

PlanetBody::PlanetBody(int index, const PlanetConfig& config, const HistoryBase& history)
    : m_Pos(config.pos + CellPos{config.size - 1, config.size - 1}), m_Size(config.size), m_Planet(config.type),
      m_Index(index), m_TargetNum(config.targetNum), m_FindNum(SavedLevel::ReadPlanetCount(config.type, index)),
      m_History(&history), m_StartPos(config.pos)
{
    for (int line = m_StartPos.line; line <= m_Pos.line; ++line)
    {
        for (int column = m_StartPos.column; column <= m_Pos.column; ++column)
        {
            if (CellData* cell = history.GetCellData({line, column}))
                m_BodyList.push_back(cell);
        }
    }

    m_IsFind = CheckIsFind();
    if (!m_IsFind)
        CoverCells(StoneType::Planet);
}

void PlanetBody::InitAround()
{
    m_DirectionList.clear();
    m_NumList.clear();
    LocateRing();
}

// The ring closes up over cleared lines.
void PlanetBody::LocateRing()
{
    // The ring is found by show index: a body of size 2 whose top row is shown at 3 has its ring
    // at rows 2 and 5, however many cleared lines lie between.
    const int showIndex = m_History->GetLineShowIndex(m_StartPos.line);
    m_UpLineIndex = m_History->GetShowLineDataIndex(showIndex - 1);
    m_DownLineIndex = m_History->GetShowLineDataIndex(showIndex + m_Size);
    m_LeftIndex = m_StartPos.column - 1;
    m_RightIndex = m_StartPos.column + m_Size;
}

int PlanetBody::FindCellData(const CellList& cells)
{
    InitAround();
    int fed = 0;
    // FindCrib comes last in the test because it also records the cell; a cell already taken or
    // without a value must not reach it.
    for (const CellData* cell : cells)
        fed += !cell->m_IsFind && cell->HasValue() && FindCrib(*cell);
    if (fed == 0)
        return 0;

    // A flower pot counts moves, not numbers.
    m_FindNum += m_Planet == PlanetKind::SlimeWeak ? 1 : fed;
    // The grown count is saved before the check for collection, so the finishing move is stored as
    // well.
    SavedLevel::WritePlanetCount(m_Planet, m_Index, m_FindNum);
    CheckIsCollected();
    return fed;
}

bool PlanetBody::FindCrib(const CellData& cell)
{
    const auto [line, column] = cell.m_Pos;
    if (line < m_UpLineIndex || line > m_DownLineIndex || column < m_LeftIndex || column > m_RightIndex)
        return false;

    // The two lists grow together, so the same place in both describes the same cell.
    m_DirectionList.push_back(Direction::IntPosToDirection8((cell.m_Pos - m_Pos).Unit()));
    m_NumList.push_back(cell.m_Value);
    return true;
}

void PlanetBody::CheckIsCollected()
{
    // m_IsFind makes this happen once, so later feeding does not strip the cells again.
    if (m_IsFind || !CheckIsFind())
        return;
    m_IsFind = true;
    CoverCells(StoneType::None);
}

void PlanetBody::CoverCells(StoneType cover)
{
    for (CellData* cell : m_BodyList)
        cell->SetStoneType(cover);
}
