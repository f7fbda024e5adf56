#pragma once

#include "board/effects/PooledView.h"
#include "puzzle/model/CellKinds.h"

// The floor under a number, whose door closes and opens at each flip.
class FloorAni : public PooledView
{
public:
    void Show(FlipType flipType, int flipValue);
    void UpdateProgress(int flipValue);
    void PlayCollectAni(Callback<void()> doneAction);
    void Recycle() override;
};
