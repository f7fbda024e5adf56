/*
 * Registers Blocker as a component and gives it no further code.
 */
#include "engine/ui/Blocker.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Blocker);
