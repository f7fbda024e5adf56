#pragma once

#include "board/effects/PooledView.h"
#include "puzzle/model/CellKinds.h"

// The frog that sits on a number in its pond.
class FrogHeartAni : public PooledView
{
public:
    void Show(IceType iceType, int icePly);
    void PlayFindAni(int icePly, float delayTime);
    void Click();
    void PlayFrogInAni(int icePly);
    void Recycle() override;
};
