/*
 * Spawns a particle burst beside a view, as its sibling, so that recycling the view does not cut
 * it short. The burst's own duration sets the timer that removes it.
 */
#include "board/effects/Debris.h"

#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"

REGISTER_COMPONENT(Debris);

void Debris::Leave(const SceneObject& view, std::string_view effect)
{
    Debris& debris = *Instantiate<Debris>("Prefab/Board/Debris", view.Parent());
    debris.SetLocalPosition(view.LocalPosition());
    debris.m_Particles->SetEffect(effect);
    debris.m_Particles->Play();
    debris.Invoke(debris.m_Particles->Duration(), [&debris] { debris.Recycle(); });
}

void Debris::Bind(Fields& fields)
{
    PooledView::Bind(fields);
    BIND(fields, m_Particles);
}
