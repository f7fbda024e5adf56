#pragma once

#include "engine/scene/Component.h"

// The play-time event's entry on the level-complete screen.
class DiziItem : public Component
{
public:
    void OnShow() {}
    void PlayOutAni() {}
    void OnHide() {}
};
