#pragma once

#include "engine/core/OrderedMap.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/LineRange.h"

// Cells grouped by line index, the lines in the order they were first met.
using CellsByLine = OrderedMap<int, CellList>;

void AddByLine(CellsByLine& groups, CellData& cell);
bool IsListed(const CellsByLine& groups, const CellData& cell);
CellsByLine GroupByLine(const CellList& cells);

// The cells on those lines, and the rest.
CellList CellsWithin(LineRange lines, const CellList& cells);
CellList CellsOutside(LineRange lines, const CellList& cells);
