#pragma once

#include "engine/core/Math.h"
#include "puzzle/model/CellPos.h"

#include <array>

enum class Direction4
{
    None,
    Right,
    Up,
    Left,
    Down,
};

enum class Direction8
{
    None,
    Right,
    UpRight,
    Up,
    UpLeft,
    Left,
    DownLeft,
    Down,
    DownRight,
};

// Directions as unit offsets: on the screen, where y points up, and on the grid, where lines count down.
// None is the zero offset.
class Direction
{
public:
    // By direction, from Right on.
    static constexpr std::array<Vec2, 4> m_Direction4Array = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    static constexpr std::array<CellPos, 4> m_Direction4IntArray = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    static constexpr std::array<Vec2, 8> m_Direction8Array = {
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    static constexpr std::array<CellPos, 8> m_Direction8IntArray = {
        {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};

    static Vec2 Direction4ToPos(Direction4 direction);
    static Vec2 Direction8ToPos(Direction8 direction);
    static CellPos Direction4ToIntPos(Direction4 direction);
    static CellPos Direction8ToIntPos(Direction8 direction);
    // None for anything but a unit offset.
    static Direction4 IntPosToDirection4(CellPos offset);
    static Direction8 IntPosToDirection8(CellPos offset);
};
