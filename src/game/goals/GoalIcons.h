#pragma once

#include "engine/render/Sprite.h"
#include "puzzle/levels/LevelKinds.h"

// The picture of each kind of goal, 160 x 160. A value outside the enumeration has none.
class GoalIcons
{
public:
    static Sprite Of(GoalType type);
};
