#pragma once

#include "engine/scene/Component.h"

// The ten pass's entry on the level-complete screen.
class TenPassPurchaseItem : public Component
{
public:
    void OnShow() {}
    void PlayOutAni() {}
    void OnHide() {}
};
