#pragma once

#include "board/effects/PooledView.h"

// The badge that covers a video button for a player who is free of ads.
class ADFreePrivilegeAni : public PooledView
{
public:
    void OnShow(bool isFlip, Callback<void()> removeADCallBack);
    void Recycle() override;
};
