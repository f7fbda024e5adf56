#pragma once

#include "board/effects/PooledView.h"

class Particles;
class Trail;

// A star that flies to the star planet when a level is complete. Its user moves it, and hands it back.
class StarLight : public PooledView
{
public:
    void Show(Vec2 worldStart, bool hasBurst);
    // At that anchored position, without a burst.
    void Show(float x, float y);
    Node& GetRect() const { return GetNode(); }
    void SetInitState();
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    void Light(bool hasBurst);

    Ref<Node> m_BurstParticleObj;
    Ref<Node> m_StarTrailObj;
    Ref<Particles> m_StarTrailLeaveParticle;
    Ref<Trail> m_LightTrail;
};
