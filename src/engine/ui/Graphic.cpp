#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/ui/QuadEffect.h"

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

QuadEffect* Graphic::Effect() const
{
    return m_Effect && m_Effect->IsLive() ? m_Effect.Get() : nullptr;
}

void Graphic::SetEffect(QuadEffect* effect)
{
    m_Effect = effect;
}
