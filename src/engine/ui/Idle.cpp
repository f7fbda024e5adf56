#include "engine/ui/Idle.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Idle);

void Idle::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("bob, drift, sway, spin, pulse, twinkle, period, phase", m_Bob, m_Drift, m_Sway, m_Spin, m_Pulse, m_Twinkle,
           m_Period, m_Phase);
}

void Idle::OnLateUpdate()
{
    m_Time += Clock::DeltaTime();
    Show(1);
}

void Idle::OnDisable()
{
    Show(0);
}

void Idle::Show(float strength)
{
    const double periods = (m_Period > 0 ? m_Time / m_Period : 0) + m_Phase;
    const auto waveOf = [&](double cycles) { return strength * static_cast<float>(std::sin(2 * Pi * cycles)); };
    const float wave = waveOf(periods);
    const float turned = strength * static_cast<float>(std::fmod(m_Time * m_Spin, 360));

    Node& node = GetNode();
    if (m_Bob != 0 || m_Drift != 0)
    {
        const Vec2 offset{m_Drift * waveOf(periods / 2), m_Bob * wave};
        m_Position.m_Written = m_Position.Rest(node.AnchoredPosition()) + offset;
        node.SetAnchoredPosition(*m_Position.m_Written);
    }
    if (m_Sway != 0 || m_Spin != 0)
    {
        // A quarter behind the bobbing, as if it hung.
        m_Rotation.m_Written = m_Rotation.Rest(node.Rotation()) + m_Sway * waveOf(periods - 0.25) + turned;
        node.SetRotation(*m_Rotation.m_Written);
    }
    if (m_Pulse != 0)
    {
        m_Scale.m_Written = m_Scale.Rest(node.Scale()) * (1 + m_Pulse * wave);
        node.SetScale(*m_Scale.m_Written);
    }
    if (m_Twinkle != 0)
    {
        m_Alpha.m_Written = m_Alpha.Rest(node.Alpha()) * (1 - m_Twinkle * (strength - wave) / 2);
        node.SetAlpha(*m_Alpha.m_Written);
    }
}
