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

void Idle::OnUpdate()
{
    // Timers and tweens get to see the node at rest.
    Show(0);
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
    // Turning lags a quarter behind the bobbing, as if the thing hung.
    const float swayed = m_Sway * waveOf(periods - 0.25);
    const float pulsed = 1 + m_Pulse * wave;

    Node& node = GetNode();
    if (const auto [x, y] = node.AnchoredPosition(); m_Bob != 0 || m_Drift != 0)
        node.SetAnchoredPosition({m_X.With(x, 1, m_Drift * waveOf(periods / 2)), m_Y.With(y, 1, m_Bob * wave)});
    if (m_Sway != 0 || m_Spin != 0)
        node.SetRotation(m_Rotation.With(node.Rotation(), 1, swayed + turned));
    if (const auto [x, y] = node.Scale(); m_Pulse != 0)
        node.SetScale({m_ScaleX.With(x, pulsed, 0), m_ScaleY.With(y, pulsed, 0)});
    if (m_Twinkle != 0)
        node.SetAlpha(m_Alpha.With(node.Alpha(), 1 - m_Twinkle * (strength - wave) / 2, 0));
}

float Idle::Overlay::With(float current, float factor, float offset)
{
    // Whoever has set the number since has chosen a new place of rest.
    if (current != m_Written)
        m_Rest = current;
    return m_Written.emplace(m_Rest * factor + offset);
}
