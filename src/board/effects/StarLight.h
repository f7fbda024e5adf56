#pragma once

#include "board/effects/PooledView.h"

// A star that flies to the star planet when a level is complete.
class StarLight : public PooledView
{
public:
    void Show(Vec2 worldStart, bool hasBurst);
    void Show(float x, float y);
    Node& GetRect() const;
    void SetInitState();
    void Recycle() override;
};
