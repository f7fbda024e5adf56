#pragma once

#include "engine/scene/Component.h"

// Runs the boot scene: it starts trusted time, sound and the dialog layer, and goes on to the first real scene.
class LoadController : public Component
{
protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine LoadFirstScene();
};
