#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

void Graphic::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("color, hit", m_Color, m_IsHitTarget);
}

Tween Graphic::ColorTo(Color color, float seconds)
{
    return Tween::Custom(*this, seconds, [this, color] {
        return [this, from = m_Color, color](float t) { m_Color = Lerp(from, color, t); };
    });
}
