#pragma once

#include "board/effects/PooledView.h"

// The view of something that covers a square of cells: a slime, a flower pot or a letter box.
class BodyView : public PooledView
{
protected:
    static constexpr float CellPitch = 114;

    // The view hangs on the square's bottom right cell, and reaches up and left from there.
    void CoverCells(int cellsAcross)
    {
        constexpr float CellGap = 4;
        const float side = cellsAcross * CellPitch - CellGap;
        const float overhang = (cellsAcross - 1) * CellPitch / 2;
        SetSize({side, side});
        SetAnchoredPosition({-overhang, overhang});
    }
};
