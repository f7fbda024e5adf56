#pragma once

#include "engine/render/Painter.h"

#include <vector>

// Cuts quads on the processor, which keeps them in their batch. What is left of one is appended to `out`: as one quad,
// or as several if it has more corners. A triangle is a quad whose last two corners are the same.
namespace Clipping
{
// Either Vertex::m_Position or Vertex::m_Uv.
using Space = Vec2 Vertex::*;

Rect Bounds(const Quad& quad, Space space = &Vertex::m_Position);
void ToRect(const Quad& quad, const Rect& rect, std::vector<Quad>& out, Space space = &Vertex::m_Position);
// Keeps what lies anticlockwise of the direction `from` and clockwise of `to`, at most half a turn further.
void ToWedge(const Quad& quad, Vec2 apex, Vec2 from, Vec2 to, std::vector<Quad>& out);
} // namespace Clipping
