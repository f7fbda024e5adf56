/*
 * Runs the single sequence and the single particle node that a cell layer owns. A new sequence
 * replaces the last, and hiding the layer stops the sequence before switching the node off.
 */
#include "board/effects/CellLayerAni.h"

#include "engine/render/particles/Particles.h"
#include "engine/scene/Fields.h"

void CellLayerAni::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_AppearParticle, m_FindParticles, m_Particles);
}

Sequence CellLayerAni::InitAni()
{
    m_Ani.Kill();
    return m_Ani = Animate();
}

void CellLayerAni::PlayParticle(std::string_view effect)
{
    m_Particles->SetActive(true);
    m_Particles->SetEffect(effect);
    m_Particles->Play();
}

void CellLayerAni::HideLayer()
{
    m_Ani.Kill();
    m_Particles->SetActive(false);
    SetActive(false);
}
