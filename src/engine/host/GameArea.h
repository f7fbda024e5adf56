#pragma once

#include "engine/core/Math.h"

// The portrait part of a window in which the game is shown, in pixels from the window's top left.
struct GameArea
{
    // As large as fits and centred, with a shape between a tall phone's and a tablet's.
    static GameArea Within(Vec2Int window);

    // A window pixel as the game sees it: from the area's bottom left, y up.
    Vec2 ToScreen(Vec2 windowPixel) const;

    Vec2Int m_Position;
    Vec2Int m_Size;
};
