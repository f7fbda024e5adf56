#pragma once

#include "engine/render/Sprite.h"

// The pictures of the number carnival's lucky digit.
class LuckyDigit
{
public:
    // A digit outside 1 to 9 counts as the nearest.
    static Sprite SpriteOf(int digit);
    // That of the present window.
    static Sprite CurrentSprite();
};
