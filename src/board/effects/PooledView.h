#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

// A view from one of ArcadeAssetManager's pools. A cell that is cleared recycles every one that is still under it,
// also one that it has let go and that is playing its end.
class PooledView : public Component
{
public:
    // Resets the view and hands it back, at any moment and without reporting anything. That ends all its tweens and
    // delayed calls, so whatever must follow belongs in the same callback.
    virtual void Recycle() = 0;
};
