#pragma once

#include "engine/scene/Component.h"

// A component that the layout pass runs: it sizes its node or places the children.
class LayoutController : public Component
{
protected:
    void OnEnable() override;

private:
    friend class Layout;

    // Whether anything that the last Apply() went by has changed since.
    virtual bool IsStale() = 0;
    virtual void Apply() = 0;
};

// Runs the layout groups and content fitters, inner ones first.
class Layout
{
public:
    // The frame's pass. Only what is stale is laid out again, so tweens on placed children are not fought.
    static void RunPass();
    // Lays out the node and all below it at once, stale or not, and also while it is inactive.
    static void RebuildNow(const SceneObject& node);

    // The size that a node asks for: by its LayoutElement, else its group, else its graphic, else the size it has.
    static Vec2 PreferredSize(const Node& node);

private:
    static void Settle(std::vector<LayoutController*> controllers, bool isForced);
};
