#pragma once

#include "engine/scene/Node.h"

class Fields;
class Graphic;
class Mask;

// A piece of behaviour on a node. A constructor has no node yet, so set-up belongs in OnCreate.
class Component : public SceneObject
{
public:
    // A disabled component gets no first frame and no updates, and is neither drawn nor hit.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on an active node.
    bool IsLive() const { return m_IsLive; }
    // Takes this component off its node at the end of the frame.
    void Remove();

    // For the passes that visit every component in every frame.
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual Mask* AsMask() { return nullptr; }

protected:
    // Lists the members that a layout sets and a copy takes over (see Fields.h). An override calls its base.
    virtual void Bind(Fields& fields);

    // When the node is first active; everything bound is there, and the components below have been created.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    // In the layout pass, after this frame's timers and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that has been created.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}

private:
    friend class Node;
    friend class NodeBuilder;
    friend class SceneObject;
    friend class World;

    // Runs the hooks that bring the component in line with its own switch and its node's.
    void Refresh();
    // Runs the last hooks.
    void Dispose();

    ComponentFactory m_Factory = nullptr;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsLive = false;
    bool m_HadFirstFrame = false;
    // Its place in the world's list of live components, or -1.
    int m_LiveIndex = -1;
};
