#pragma once

#include "board/effects/PooledView.h"

// A ghost's web over a cell.
class WebAni : public PooledView
{
public:
    void Show();
    void CreateWebAni(float delay);
    void PlayFindAni();
    void Recycle() override;
};
