#pragma once

#include "engine/scene/Component.h"

// The winning streak's entry, at home and on the level-complete screen.
class WinningStreakActivityBtn : public Component
{
public:
    void Init(bool /*result*/, bool /*resultShowProgress*/) {}
    void Hide() {}
    void StopTime() {}
    void SetContenteIn() {}
    void PlayOutAni() {}
    void PlayChangeAni(bool /*lastAni*/) {}
};
