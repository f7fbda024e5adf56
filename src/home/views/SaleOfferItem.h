#pragma once

#include "engine/scene/Component.h"

// The sale offer's entry on the level-complete screen.
class SaleOfferItem : public Component
{
public:
    void OnShow() {}
    void PlayOutAni() {}
    void OnHide() {}
};
