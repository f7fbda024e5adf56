/*
 * Records where the node goes on the canvas and draws a ribbon through those points. Each late
 * update ages the points, drops the spent ones and adds another once the node has moved far
 * enough. Draw() then fills the gap between each two neighbours with a quad.
 */
#include "engine/render/particles/Trail.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Trail);

namespace
{
// In canvas units. It also keeps neighbouring points apart, so that the ribs at both ends have a
// direction.
constexpr float ShortestStep = 4;
} // namespace

void Trail::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("sprite, time, width, end-width, end-color, blend", m_Sprite, m_Seconds, m_Width, m_EndWidth, m_EndColor,
           m_Blend);
}

void Trail::OnLateUpdate()
{
    for (Point& point : m_Points)
        point.m_Age += Clock::DeltaTime();
    // One point that has run out stays, for the ribbon to end on.
    while (m_Points.size() > 1 && m_Points[1].m_Age >= m_Seconds)
        m_Points.erase(m_Points.begin());

    const Vec2 here = ToCanvas().origin;
    if (m_Points.empty() || Distance(m_Points.back().m_Position, here) >= ShortestStep)
        m_Points.push_back({here, 0});
}

std::array<Vertex, 2> Trail::RibAt(size_t index, const Affine& toLocal) const
{
    // The direction runs from the point before to the point after; at either end, the point itself
    // stands in for the missing one.
    const Vec2 before = m_Points[index > 0 ? index - 1 : index].m_Position;
    const Vec2 after = m_Points[std::min(index + 1, m_Points.size() - 1)].m_Position;
    const Vec2 along = (after - before).Normalized();

    const auto [position, age] = m_Points[index];
    // Without any time, a point counts as fully faded, and nothing is divided by zero.
    const float faded = m_Seconds > 0 ? Clamp01(age / m_Seconds) : 1;
    // Half the width goes to each side: from 40 to 0, halfway through the time, that is 10 each
    // way.
    const Vec2 across = Vec2{-along.y, along.x} * Lerp(m_Width, m_EndWidth, faded) / 2;
    const Color color = Lerp(GetColor(), m_EndColor.value_or(GetColor()), faded).WithAlpha(Alpha() * (1 - faded));
    return {Vertex{toLocal * (position + across), {0.5f, 0}, color},
            Vertex{toLocal * (position - across), {0.5f, 1}, color}};
}

void Trail::Draw(Painter& painter)
{
    // Points and widths are on the canvas, so the painter's own transform has to be undone.
    const Affine toLocal = painter.ToCanvas().Inverse();
    m_Quads.clear();
    for (size_t index = 1; index < m_Points.size(); ++index)
    {
        const auto [backLeft, backRight] = RibAt(index - 1, toLocal);
        const auto [frontLeft, frontRight] = RibAt(index, toLocal);
        m_Quads.push_back({backRight, backLeft, frontLeft, frontRight});
    }
    if (!m_Quads.empty())
        painter.DrawSpriteQuads(m_Sprite, m_Quads, m_Blend);
}
