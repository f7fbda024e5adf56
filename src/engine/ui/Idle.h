#pragma once

#include "engine/scene/Component.h"

// Keeps a node gently moving, without code: `<Image class="Idle" bob="12" sway="4" period="3"/>`. It adds to what
// layouts and tweens do to the node, and takes its share back when it is disabled.
class Idle : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    // One number of the node: as others have left it, and as this component last made it.
    struct Overlay
    {
        float With(float current, float factor, float offset);

        float m_Rest = 0;
        std::optional<float> m_Written;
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
    Overlay m_X;
    Overlay m_Y;
    Overlay m_Rotation;
    Overlay m_ScaleX;
    Overlay m_ScaleY;
    Overlay m_Alpha;
};
