#pragma once

#include "engine/core/Math.h"

#include <string>

// What the root of a sprite's SVG says about it.
struct SvgSource
{
    // Throws if the picture could not be baked as it was drawn.
    static SvgSource Parse(const std::string& text);

    Vec2 m_Size;
    Insets m_Slices;
    // The size that it is baked at.
    Vec2Int m_Pixels;
};
