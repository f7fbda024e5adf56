/*
 * Shrinks a rectangle by the padding to get the visible part.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Mask);

void Mask::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("padding", m_Padding);
}

Rect Mask::Window(const Rect& area) const
{
    const Vec2 min = area.min + Vec2{m_Padding.left, m_Padding.bottom};
    const Vec2 max = area.max - Vec2{m_Padding.right, m_Padding.top};
    // Padding wider than the area leaves an empty window, not an inverted one.
    return {min, {std::max(min.x, max.x), std::max(min.y, max.y)}};
}
