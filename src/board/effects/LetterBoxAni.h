#pragma once

#include "board/effects/PooledView.h"

class PlanetBody;

// A letter box.
class LetterBoxAni : public PooledView
{
public:
    void Show(const PlanetBody& planetBody);
    void UpdateLetterBoxState(float delayTime);
    void Click();
    void Recycle() override;
};
