#pragma once

#include "board/effects/PooledView.h"

class PlanetBody;

// A pot of flowers, which loses one for each number taken beside it.
class WeakSlimeAni : public PooledView
{
public:
    void Show(const PlanetBody& planetBody);
    void UpdateSlimeWeakState(float delay, Callback<void()> over);
    void Recycle() override;
};
