#pragma once

#include "engine/scene/Component.h"

// Stops the pointer on its node's rectangle, and draws nothing.
class Blocker : public Component
{
};
