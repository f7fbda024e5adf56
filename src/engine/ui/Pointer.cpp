/*
 * Turns queued raw input into events for the handlers in the scene. Dispatch takes entries from
 * the queue, a hit test finds the node under the touch, and the nearest ancestor that handles the
 * kind of event receives it. The nodes pressed, dragged and hovered are remembered between inputs,
 * so a touch keeps its targets while it moves. All static methods share one global Touch, whose
 * phase holds from one Dispatch to the next.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Global.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

#include <deque>

namespace
{
constexpr PointerKind TapKinds = PointerKind::Press | PointerKind::Click;
constexpr float DefaultDragThreshold = 10;

PointerHandler* AsHandler(Component* component, PointerKind kinds)
{
    auto* handler = component && component->IsLive() ? dynamic_cast<PointerHandler*>(component) : nullptr;
    // The kinds are bit flags, and one in common is enough.
    return handler && (static_cast<int>(handler->Handles()) & static_cast<int>(kinds)) != 0 ? handler : nullptr;
}

PointerHandler* FirstHandler(const Node& node, PointerKind kinds)
{
    for (const auto& component : node.Components())
        if (PointerHandler* handler = AsHandler(component.get(), kinds))
            return handler;
    return nullptr;
}

Node* NearestHandling(Node* node, PointerKind kinds)
{
    // Climbing lets a tap on a button's label reach the button.
    while (node && !FirstHandler(*node, kinds))
        node = node->Parent();
    return node;
}

// Null also where the nearest one swallows the event.
Node* Recipient(Node* hit, PointerKind kinds)
{
    Node* node = NearestHandling(hit, kinds);
    return node && node->IsInteractable() ? node : nullptr;
}

// The touch as the handlers know it, and the raw input that they have yet to hear of.
class Touch
{
public:
    struct Input
    {
        enum Kind
        {
            Press,
            Move,
            Release,
            Cancel,
            Wheel,
        };

        Kind m_Kind;
        Vec2 m_Position;
        float m_Steps = 0;
    };

    void Queue(const Input& input)
    {
        // The node being dragged and the dragging flag outlast the touch, so a stray move after
        // its end would still be sent to the old target.
        const bool needsTouch = input.m_Kind != Input::Press && input.m_Kind != Input::Wheel;
        if (needsTouch && !m_WillBeDown)
            return;
        // The release of the touch before has got lost.
        if (input.m_Kind == Input::Press && m_WillBeDown)
            m_Queue.push_back({Input::Cancel});
        // Tracks the state at the end of the queue and not the present one, because input may wait
        // there for a later frame.
        if (BeginsOrEnds(input))
            m_WillBeDown = input.m_Kind == Input::Press;
        m_Queue.push_back(input);
    }

    void Dispatch()
    {
        // IsDown() still sees the last frame's phase here: a touch that began or moved is now
        // stationary, and one that ended is gone.
        m_Phase = IsDown() ? TouchPhase::Stationary : TouchPhase::None;
        bool hasBegunOrEnded = false;
        while (!m_Queue.empty())
        {
            const Input input = m_Queue.front();
            // With press, move and release queued together, this frame handles the press and the
            // move. The release stays at the front for the next frame, and whatever follows it
            // waits too.
            if (BeginsOrEnds(input) && std::exchange(hasBegunOrEnded, true))
                break;
            m_Queue.pop_front();
            Handle(input);
        }
    }

    TouchPhase Phase() const { return m_Phase; }
    Vec2 Position() const { return m_Event.m_Position; }
    bool IsDown() const
    {
        return m_Phase == TouchPhase::Began || m_Phase == TouchPhase::Moved || m_Phase == TouchPhase::Stationary;
    }

    float m_DragThreshold = DefaultDragThreshold;

private:
    using Hook = void (PointerHandler::*)(const PointerEvent&);

    static bool BeginsOrEnds(const Input& input) { return input.m_Kind != Input::Move && input.m_Kind != Input::Wheel; }

    static void Send(const Node* node, PointerKind kind, Hook hook, const PointerEvent& event)
    {
        if (!node)
            return;
        // A handler may add components, or take the whole scene down.
        std::vector<Ref<Component>> components;
        for (const auto& component : node->Components())
            components.emplace_back(component.get());
        // Each component is checked again just before its call, since an earlier handler may have
        // disabled it.
        for (const Ref<Component>& component : components)
            if (PointerHandler* handler = AsHandler(component, kind))
                (handler->*hook)(event);
    }

    void Handle(const Input& input)
    {
        switch (input.m_Kind)
        {
        case Input::Press: Begin(input.m_Position); break;
        case Input::Move: MoveTo(input.m_Position); break;
        case Input::Release:
            // Brings position, hover and drag up to date first, so that the click test in End
            // looks at the place of the release.
            MoveTo(input.m_Position);
            End(TouchPhase::Ended);
            break;
        // A cancel carries no position, so the last known one stays.
        case Input::Cancel: End(TouchPhase::Canceled); break;
        case Input::Wheel:
            // The wheel gets an event of its own, which leaves the position and delta of a touch
            // in progress alone.
            Send(Recipient(Pointer::HitTest(input.m_Position), PointerKind::Wheel), PointerKind::Wheel,
                 &PointerHandler::OnWheel, {.m_Position = input.m_Position, .m_WheelSteps = input.m_Steps});
            break;
        }
    }

    void Begin(Vec2 position)
    {
        m_Phase = TouchPhase::Began;
        m_Event = {.m_Position = position, .m_PressPosition = position};
        Node* hit = Pointer::HitTest(position);
        // Press and drag look for their targets separately: on a button in a scrolling list, the
        // button can be pressed while the list waits for a drag.
        m_Pressed = Recipient(hit, TapKinds);
        m_Dragged = Recipient(hit, PointerKind::Drag);
        Hover(hit);
        Send(m_Pressed, PointerKind::Press, &PointerHandler::OnPointerDown, m_Event);
        Send(m_Dragged, PointerKind::Drag, &PointerHandler::OnDragPossible, m_Event);
    }

    void MoveTo(Vec2 position)
    {
        if (position == m_Event.m_Position)
            return;
        // A move in the same frame as the press leaves the phase at Began, so that polling code
        // does not miss the start.
        if (m_Phase == TouchPhase::Stationary)
            m_Phase = TouchPhase::Moved;
        m_Event.m_Delta = position - std::exchange(m_Event.m_Position, position);
        Hover(Pointer::HitTest(position));
        // The drag begins and gets its first OnDrag from the same move. With a threshold of 10,
        // moves from 0 to 6 and on to 12 start it at the second, with a delta of 6 and not 12.
        if (!m_Event.m_IsDragging && IsDragDue())
            BeginDrag();
        if (m_Event.m_IsDragging)
            Send(m_Dragged, PointerKind::Drag, &PointerHandler::OnDrag, m_Event);
    }

    bool IsDragDue() const
    {
        const PointerHandler* handler = m_Dragged ? FirstHandler(*m_Dragged, PointerKind::Drag) : nullptr;
        return handler && (!handler->WaitsForDragThreshold() ||
                           Distance(m_Event.m_PressPosition, m_Event.m_Position) > m_DragThreshold);
    }

    void BeginDrag()
    {
        m_Event.m_IsDragging = true;
        // A pressed node other than the dragged one is let go here, and forgetting it rules out a
        // click at the end. A node that is both stays pressed and can still be clicked.
        if (m_Pressed.Get() != m_Dragged.Get())
            Send(std::exchange(m_Pressed, nullptr), PointerKind::Press, &PointerHandler::OnPointerUp, m_Event);
        Send(m_Dragged, PointerKind::Drag, &PointerHandler::OnBeginDrag, m_Event);
    }

    void End(TouchPhase phase)
    {
        m_Phase = phase;
        // Decided before OnPointerUp is sent, as that handler may change what lies under the
        // touch. The release must find the same recipient as the press.
        const bool isClick = phase == TouchPhase::Ended && m_Pressed &&
                             Recipient(Pointer::HitTest(m_Event.m_Position), TapKinds) == m_Pressed;
        Send(m_Pressed, PointerKind::Press, &PointerHandler::OnPointerUp, m_Event);
        if (isClick)
            Send(m_Pressed, PointerKind::Click, &PointerHandler::OnPointerClick, m_Event);
        if (m_Event.m_IsDragging)
            Send(m_Dragged, PointerKind::Drag, &PointerHandler::OnEndDrag, m_Event);
        // A touch that has ended hovers over nothing, so the node still hovered gets its exit.
        Hover(nullptr);
    }

    void Hover(Node* hit)
    {
        Node* hovered = Recipient(hit, PointerKind::Hover);
        if (hovered == m_Hovered)
            return;
        // The new node is stored before the old one hears of its exit, so m_Hovered is already up
        // to date while handlers run.
        Send(std::exchange(m_Hovered, hovered), PointerKind::Hover, &PointerHandler::OnPointerExit, m_Event);
        Send(m_Hovered, PointerKind::Hover, &PointerHandler::OnPointerEnter, m_Event);
    }

    std::deque<Input> m_Queue;
    // Once the queue has been handled.
    bool m_WillBeDown = false;

    TouchPhase m_Phase = TouchPhase::None;
    PointerEvent m_Event;
    Ref<Node> m_Pressed;
    Ref<Node> m_Dragged;
    Ref<Node> m_Hovered;
};
} // namespace

void Pointer::Press(Vec2 position)
{
    Global<Touch>().Queue({Touch::Input::Press, position});
}

void Pointer::Move(Vec2 position)
{
    Global<Touch>().Queue({Touch::Input::Move, position});
}

void Pointer::Release(Vec2 position)
{
    Global<Touch>().Queue({Touch::Input::Release, position});
}

void Pointer::Wheel(Vec2 position, float steps)
{
    Global<Touch>().Queue({Touch::Input::Wheel, position, steps});
}

void Pointer::Cancel()
{
    Global<Touch>().Queue({Touch::Input::Cancel});
}

void Pointer::Dispatch()
{
    Global<Touch>().Dispatch();
}

TouchPhase Pointer::Phase()
{
    return Global<Touch>().Phase();
}

Vec2 Pointer::Position()
{
    return Global<Touch>().Position();
}

bool Pointer::IsDown()
{
    return Global<Touch>().IsDown();
}

bool Pointer::WasPressedThisFrame()
{
    return Phase() == TouchPhase::Began;
}

bool Pointer::WasReleasedThisFrame()
{
    return Phase() == TouchPhase::Ended || Phase() == TouchPhase::Canceled;
}

float Pointer::DragThreshold()
{
    return Global<Touch>().m_DragThreshold;
}

void Pointer::SetDragThreshold(float pixels)
{
    Global<Touch>().m_DragThreshold = pixels;
}

Pointer::ClickTarget Pointer::ClickTargetAt(Vec2 position)
{
    Node* node = NearestHandling(HitTest(position), TapKinds);
    // A node that handles presses but not clicks is returned as the target, yet not as live.
    return {node, node && node->IsInteractable() && FirstHandler(*node, PointerKind::Click)};
}
