#pragma once

#include "puzzle/model/CellsByLine.h"

// What the hammer or the bomb would strike from where it is aimed.
struct HammerData
{
    struct Size
    {
        int lines = 0;
        int columns = 0;

        bool operator==(const Size&) const = default;
    };

    // The cell aimed at.
    Ref<CellData> m_CellData;
    // The bottom right corner of the area.
    Ref<CellData> m_HammerCell;
    // False for the bomb.
    bool m_IsHammer = true;
    // Of the part of the area that lies on the board.
    Size m_Size;
    // The cells that are hit, with an entry for every line of the area.
    CellsByLine m_CheckCellDic;
    int m_TargetCount = 0;
};
