#pragma once

#include "app/definitions/GameDefine.h"

#include <compare>

// A place on the board, or the offset between two. Lines count down from 0 at the top and keep their index for the
// whole level; columns run from 0 to 8. Positions compare in reading order.
struct CellPos
{
    int line = 0;
    int column = 0;

    constexpr auto operator<=>(const CellPos&) const = default;
    constexpr CellPos operator+(CellPos other) const { return {line + other.line, column + other.column}; }
    constexpr CellPos operator-(CellPos other) const { return {line - other.line, column - other.column}; }

    // One step of this offset: each part is -1, 0 or 1.
    constexpr CellPos Unit() const { return {(line > 0) - (line < 0), (column > 0) - (column < 0)}; }
};

inline constexpr int LastColumn = GameDefine::ColumnNum - 1;

constexpr bool IsColumn(int column)
{
    return column >= 0 && column <= LastColumn;
}

// The same distance from the other edge.
constexpr int MirrorColumn(int column)
{
    return LastColumn - column;
}
