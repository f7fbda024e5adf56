#pragma once

#include "board/effects/PooledView.h"

// A paper plane (index 0), a rocket bomb (1) or the rocket (-1), at rest on a cell or in flight.
class AirplaneAni : public PooledView
{
public:
    void Show(int airplaneIndex);
    void PlayCreateAni(int airplaneIndex, float time);
    void Fly(Node& followRect, int airplaneIndex, Vec2 startPos, bool isRight, float flyTime, float hideTime);
    void DoDestroy(int airplaneIndex, float flyTime, float hideTime);
    void Recycle() override;
};
