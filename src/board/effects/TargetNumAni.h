#pragma once

#include "board/effects/PooledView.h"

// The badge of a target number, which flies to the goal bar or the number carnival.
class TargetNumAni : public PooledView
{
public:
    void Show(int num);
    void Hide();
    void PlayFindNumAni(int num, Vec2 start, Callback<void()> done);
    void PlayNumberCarnivalAni(int num, Vec2 start, Callback<void()> done);
    void PlayNumberCarnivalFallAni(int num, Vec2 start, Vec2 end, Callback<void()> done);
    void PlayCollectAni();
    void Recycle() override;
};
