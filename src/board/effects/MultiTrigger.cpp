/*
 * Matches the other object's name against each level; leaving "4" calls the action with 3.
 */
#include "board/effects/MultiTrigger.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(MultiTrigger);

void MultiTrigger::Report(const SceneObject& other, int change) const
{
    for (const int level : {3, 4, 5})
        if (other.Name() == std::to_string(level))
            m_TriggerAction(level + change);
}
