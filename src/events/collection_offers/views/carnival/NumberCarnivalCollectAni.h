#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

// The puzzle scene's counter of the lucky digits taken in this level.
class NumberCarnivalCollectAni : public Component
{
public:
    void OnShow() {}
    // Drops the level's digits on that world position; `callback` runs when the last has landed.
    void OnPlayCollectNumberAni(Vec2 endPosition, bool doubleReward, Callback<void()> callback);
    // Of the last drop: how many digits fall, and the pause before they do.
    int NumberCount() const { return m_NumberCount; }
    float StayTime() const { return m_StayTime; }

private:
    int m_NumberCount = 1;
    float m_StayTime = 0;
};
