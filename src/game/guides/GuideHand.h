#pragma once

#include "engine/scene/Component.h"

// The hand that shows where to tap (Prefab/Game/GuideHand). It is unseen between two taps.
// Positions are in world units.
class GuideHand : public Component
{
public:
    // Taps the two points in turn, again and again.
    void TapInTurn(Vec2 first, Vec2 second);
    void Stop();

    // For those who lead the hand in a sequence of their own: it waits over a point, appears and presses, and lifts.
    void Hover(Vec2 position);
    Sequence Press();
    Tween Lift(float seconds) { return FadeTo(0, seconds); }

protected:
    void OnCreate() override { Stop(); }

private:
    Sequence m_HandSeq;
};
