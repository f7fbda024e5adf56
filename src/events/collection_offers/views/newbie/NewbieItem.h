#pragma once

#include "engine/scene/Component.h"

// The newbie programme's entry, at home and on the level-complete screen.
class NewbieItem : public Component
{
public:
    void Show() {}
    void OnShow() {}
    void PlayOutAni() {}
    void Hide() {}
};
