#pragma once

#include "engine/scene/Component.h"

// Makes the button on its node close the dialog around it, for a dialog that has no class of its own.
class DialogCloser : public Component
{
protected:
    void OnCreate() override;
};
