#pragma once

#include "board/effects/PooledView.h"

struct ElimCrossData;

// The cross rocket on a cell.
class ElimCrossAni : public PooledView
{
public:
    void Show(int direction);
    void PlayCreateAni(int direction, float time);
    void PlayUseAni(const ElimCrossData& elimCrossData, Node& findAniParent);
    void Recycle() override;
};
