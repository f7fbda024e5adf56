#pragma once

#include "board/effects/PooledView.h"

// The obstacle breaker on a cell.
class ObstacleBreakAni : public PooledView
{
public:
    void Show();
    void PlayCreateAni(float time);
    void PlayUseAni(Node& findAniParent);
    void Recycle() override;
};
