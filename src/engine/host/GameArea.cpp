/*
 * Fits the game's area into a window and turns window pixels into positions within it.
 */
#include "engine/host/GameArea.h"

namespace
{
constexpr Vec2Int TallestShape{9, 21};
constexpr Vec2Int WidestShape{3, 4};
} // namespace

GameArea GameArea::Within(Vec2Int window)
{
    // A 1920x1080 window gives 810x1080 at x 555; a 900x2400 one gives 900x2100 at y 150.
    const Vec2Int size{std::min(window.x, window.y * WidestShape.x / WidestShape.y),
                       std::min(window.y, window.x * TallestShape.y / TallestShape.x)};
    return {{(window.x - size.x) / 2, (window.y - size.y) / 2}, size};
}

Vec2 GameArea::ToScreen(Vec2 windowPixel) const
{
    return {windowPixel.x - m_Position.x, m_Position.y + m_Size.y - windowPixel.y};
}
