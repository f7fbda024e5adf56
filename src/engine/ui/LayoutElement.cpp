/*
 * Replaces a measured size side by side with the stated one.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("ignore, preferred", m_IsIgnored, m_PreferredSize);
}

Vec2 LayoutElement::Overrule(Vec2 size) const
{
    if (!IsEnabled())
        return size;
    // A preferred size of (120, -1) turns (80, 30) into (120, 30).
    return {m_PreferredSize.x < 0 ? size.x : m_PreferredSize.x, m_PreferredSize.y < 0 ? size.y : m_PreferredSize.y};
}
