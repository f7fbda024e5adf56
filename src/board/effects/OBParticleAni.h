#pragma once

#include "board/effects/PooledView.h"

class Trail;

// The spark that flies from an obstacle breaker to what it hits.
class OBParticleAni : public PooledView
{
public:
    // From a world position to the view's own place.
    void Play(Vec2 startPos, float flyTime);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Rect;
    Ref<Node> m_ParticleObj;
    Ref<Trail> m_TrailRenderer;
    Sequence m_Ani;
};
