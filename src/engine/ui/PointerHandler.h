#pragma once

#include "engine/core/Math.h"

class SceneObject;

// What a handler can ask to be told. Combine them with |.
enum class PointerKind
{
    None = 0,
    // Down and up.
    Press = 1 << 0,
    Click = 1 << 1,
    // Enter and exit, while the pointer is held.
    Hover = 1 << 2,
    // Begin, drag and end.
    Drag = 1 << 3,
    Wheel = 1 << 4,
};

constexpr PointerKind operator|(PointerKind a, PointerKind b)
{
    return static_cast<PointerKind>(static_cast<int>(a) | static_cast<int>(b));
}

// Where the pointer is, in screen pixels from the bottom left. A handler may pass it on to another.
struct PointerEvent
{
    // The position around the pivot of `object`, in its own units.
    Vec2 PositionIn(const SceneObject& object) const;

    Vec2 m_Position;
    Vec2 m_PressPosition;
    // Since the event before.
    Vec2 m_Delta;
    // Positive is away from the player.
    float m_WheelSteps = 0;
    bool m_IsDragging = false;
};

// Lets a component take the pointer on its node's rectangle:
//
//     class Card : public Component, public PointerHandler
//     {
//         PointerKind Handles() const override { return PointerKind::Click; }
//         void OnPointerClick(const PointerEvent& event) override;
//     };
//
// Each kind goes to the nearest node, from the one hit upwards, that handles it; press and click go together, to the
// nearest that handles either. A node that is not interactable swallows what would have begun on it.
// A touch tells in this order: enter, down; exit, enter, begin drag, drag; up, click, end drag, exit.
class PointerHandler
{
public:
    virtual PointerKind Handles() const = 0;
    // How far beyond its rectangle the node is hit.
    virtual Insets HitPadding() const { return {}; }
    virtual bool WaitsForDragThreshold() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the touch ends, and also when another node's drag takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released on the node it was pressed on. Only a drag that another node handles cancels it.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // At the press, to the node that would get the drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};
