#pragma once

#include "board/effects/PooledView.h"

// The spark that flies from an obstacle breaker to what it hits.
class OBParticleAni : public PooledView
{
public:
    void Play(Vec2 startPos, float flyTime);
    void Recycle() override;
};
