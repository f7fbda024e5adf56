/*
 * Groups cells by line and filters them by a range of lines. The groups and lists hold pointers to
 * the board's cells, not copies, so they must not outlive the board.
 */
#include "puzzle/model/CellsByLine.h"

#include "puzzle/model/Lists.h"

void AddByLine(CellsByLine& groups, CellData& cell)
{
    // The first cell of a line creates its list; adding a cell twice lists it twice.
    groups[cell.m_Pos.line].push_back(&cell);
}

bool IsListed(const CellsByLine& groups, const CellData& cell)
{
    return Lists::Contains(Lists::Lookup(groups, cell.m_Pos.line), &cell);
}

CellsByLine GroupByLine(const CellList& cells)
{
    CellsByLine groups;
    for (CellData* cell : cells)
        AddByLine(groups, *cell);
    return groups;
}

CellList CellsWithin(LineRange lines, const CellList& cells)
{
    return Lists::Where(cells, [lines](const CellData* cell) { return lines.Contains(cell->m_Pos.line); });
}

CellList CellsOutside(LineRange lines, const CellList& cells)
{
    return Lists::Where(cells, [lines](const CellData* cell) { return !lines.Contains(cell->m_Pos.line); });
}
