#pragma once

#include "board/effects/BodyView.h"

class Particles;
class PlanetBody;
class Rig;

// A flower pot. Each move beside it opens another flower, and with the last it bursts.
class WeakSlimeAni : public BodyView
{
public:
    void Show(const PlanetBody& planetBody);
    // Shows a move that its body has been fed since the last time. `over` runs once a collected pot has gone.
    void UpdateSlimeWeakState(float delay, Callback<void()> over);
    void Recycle() override;

protected:
    void Bind(Fields& fields) override;

private:
    void SetWeakSlimeUI();
    void PlayFallAni(float delay, Callback<void()> over);
    // `remaining` is the number of moves that it still needs.
    void PlayFlowerAni(int remaining);

    Ref<Rig> _flowerAni;
    Ref<Particles> _particalObj;

    Ref<const PlanetBody> _planetBody;
    // The body's count when it was last looked at.
    int _findNum = 0;
    Sequence m_FlowerAni;
};
