#pragma once

#include "engine/core/Callback.h"

class CellData;

// The board's answer when a cell asks whether a touch on it may become a sweep.
enum class SwipeType
{
    None,
    CantStart,
    // The touch itself completed a pair.
    FindPair,
    CanStart,
    Horizontal,
    Vertical,
};

// How cells tell their board of touches. Any of them may be empty. The board outlives its cells.
struct CellCallbacks
{
    using CellAction = std::function<void(CellData&)>;

    // A tap.
    CellAction m_ClickAction;
    // The pointer was dragged into the cell.
    CellAction m_EnterAction;
    // Asked when the pointer goes down on the cell, or enters it.
    std::function<SwipeType(CellData&, bool isDown)> m_PressEnterAction;
    // A sweep starts on the cell.
    CellAction m_PressStartAction;
    // The pointer entered the cell, perhaps during a sweep.
    CellAction m_PressAction;
};
