/*
 * Blends vertices field by field and builds upright quads in the corner order of Quad.
 */
#include "engine/render/Painter.h"

Vertex Lerp(const Vertex& from, const Vertex& to, float t)
{
    return {Lerp(from.m_Position, to.m_Position, t), Lerp(from.m_Uv, to.m_Uv, t), Lerp(from.m_Color, to.m_Color, t)};
}

Quad MakeQuad(const Rect& rect, Color color, Vec2 uvTopLeft, Vec2 uvBottomRight)
{
    // Positions grow upwards but v grows downwards, so the bottom corners take uvBottomRight.y.
    return {{{rect.min, {uvTopLeft.x, uvBottomRight.y}, color},
             {{rect.min.x, rect.max.y}, uvTopLeft, color},
             {rect.max, {uvBottomRight.x, uvTopLeft.y}, color},
             {{rect.max.x, rect.min.y}, uvBottomRight, color}}};
}
