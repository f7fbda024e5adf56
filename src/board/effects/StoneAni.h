#pragma once

#include "board/effects/PooledView.h"

// The stone on a cell.
class StoneAni : public PooledView
{
public:
    void Show();
    void PlayBreakAni(float delay);
    void Recycle() override;
};
