#pragma once

#include "engine/core/Callback.h"

class CellData;

// What the board makes of a finger that comes down on a cell, or enters it.
enum class SwipeType
{
    None,
    CantStart,
    // The touch has taken a pair already.
    FindPair,
    CanStart,
    // The way the finger has left the cell that it came down on.
    Horizontal,
    Vertical,
};

// What a cell's touch handler tells its board, and asks of it.
struct CellActions
{
    Callback<void(CellData&)> m_ClickCellAction;
    // The pointer was dragged into the cell.
    Callback<void(CellData&)> m_EnterCellAction;
    // Whether a swipe can start here. It may be empty, and answers CantStart once the board is gone.
    std::function<SwipeType(CellData&, bool isDown)> m_PressEnterAction;
    // A swipe starts on the cell.
    Callback<void(CellData&)> m_PressStartAction;
    // The pointer entered the cell, maybe during a swipe.
    Callback<void(CellData&)> m_PressAction;
};
