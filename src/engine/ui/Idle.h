#pragma once

#include "engine/scene/Component.h"

// Keeps a node gently moving, without code: `<Image class="Idle" bob="12" sway="4" period="3"/>`. It adds to what
// layouts and tweens do to the node, and takes its share back when it is disabled.
class Idle : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    // A value of the node: as others have left it, and as this component last wrote it.
    template <class T>
    struct Overlay
    {
        // Gives the value without this component's share. Whoever has set it since has chosen a new one.
        T Rest(T current)
        {
            if (current != m_Written)
                m_Rest = current;
            return m_Rest;
        }

        T m_Rest{};
        std::optional<T> m_Written;
    };

    void Show(float strength);

    // Canvas units up and down, and to the sides.
    float m_Bob = 0;
    float m_Drift = 0;
    // Degrees to and fro, and degrees a second round and round.
    float m_Sway = 0;
    float m_Spin = 0;
    // The shares of its size and of its alpha that come and go.
    float m_Pulse = 0;
    float m_Twinkle = 0;
    float m_Period = 2.4f;
    // In periods, so that neighbours do not move as one.
    float m_Phase = 0;

    double m_Time = 0;
    Overlay<Vec2> m_Position;
    Overlay<float> m_Rotation;
    Overlay<Vec2> m_Scale;
    Overlay<float> m_Alpha;
};
