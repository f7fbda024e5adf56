#pragma once

#include "engine/scene/Component.h"

// Keeps its node at the shape of the screen, and at least the reference size both ways: a narrow screen matches the
// width, a wide one the height. That is the canvas's own size, so this is for a node whose parent has another.
class ScreenAdapter : public Component
{
public:
    void AutoSetAdapt();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
