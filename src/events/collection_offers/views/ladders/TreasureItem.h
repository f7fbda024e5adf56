#pragma once

#include "engine/scene/Component.h"

// The entry of this week's offer ladder on the level-complete screen.
class TreasureItem : public Component
{
public:
    void OnShow() {}
    void PlayOutAni() {}
    void OnHide() {}
};
