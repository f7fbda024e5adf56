#pragma once

#include "puzzle/model/CellData.h"

// What a cross cell hits: two lines through it, at right angles.
struct ElimCrossData
{
    // Directions are eighths of a turn, anticlockwise from the horizontal.
    static constexpr int DirectionCount = 8;

    struct LineData
    {
        int m_Dirction = 0;
        // How many cells the line's effect reaches.
        int m_Length = 0;
        CellList m_List;
    };

    ElimCrossData(CellData& elimCellData, LineData lineData1, LineData lineData2)
        : m_ElimCellData(elimCellData), m_List(lineData1.m_List), m_LineData1(std::move(lineData1)),
          m_LineData2(std::move(lineData2))
    {
        m_List.insert(m_List.end(), m_LineData2.m_List.begin(), m_LineData2.m_List.end());
    }

    Ref<CellData> m_ElimCellData;
    // The cells of both lines.
    CellList m_List;
    // The line in the cell's own direction.
    LineData m_LineData1;
    LineData m_LineData2;
};
