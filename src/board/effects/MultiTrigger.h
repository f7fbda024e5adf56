#pragma once

#include "engine/scene/Component.h"

// Turns contacts with the marks named "3", "4" and "5" into a level: a mark's own on entering it, one less on leaving.
class MultiTrigger : public Component
{
public:
    void Init(Callback<void(int)> triggerAction) { m_TriggerAction = std::move(triggerAction); }

    // Whoever moves the trigger reports its contacts.
    void OnTriggerEnter(const SceneObject& other) const { Report(other, 0); }
    void OnTriggerExit(const SceneObject& other) const { Report(other, -1); }

private:
    void Report(const SceneObject& other, int change) const;

    Callback<void(int)> m_TriggerAction;
};
