#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/render/Sprite.h"

// The picture of everything that can be won. A value outside its enumeration gives the coin.
class RewardIcons
{
public:
    static Sprite Of(PropType kind);
    // These give a timed prop with its mark of free use.
    static Sprite Of(LimitPropType kind);
    static Sprite Of(RewardType kind);
    // Without that mark, for where the time is written beside it.
    static Sprite Plain(RewardType kind);
};
