#pragma once

#include "board/effects/PooledView.h"

class PlanetBody;

// A slime that covers a square of cells and eats the numbers taken around it.
class PlanetAni : public PooledView
{
public:
    void Show(const PlanetBody& planetBody);
    void UpdatePlanetState(bool isComplete, float delayTime, Callback<void()> overAction);
    void Click();
    void Recycle(bool isCollected);
    void Recycle() override;
};
