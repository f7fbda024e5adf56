#pragma once

#include "engine/scene/Component.h"

// Makes the image on its node spread and fade like a ripple, over and over, to draw the eye to a button.
class WaterWave : public Component
{
public:
    void KillTween() { m_WaveSeq.Kill(); }

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { KillTween(); }

private:
    Color m_WaveColor = Color::FromRgb(0xFFFFFF);
    float m_CycleTime = 1.4f;
    // The part of a cycle in which it fades in.
    float m_Ratio = 0.25f;
    float m_StartScale = 1;
    float m_EndScale = 1.3f;
    Tween m_WaveSeq;
};
