#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Axes.h"
#include "engine/ui/PointerHandler.h"

// Lets the player drag its part "Content" about within that part's parent, the viewport, which clips it. The scroll
// position is simply the content's anchored position: code may set or tween it, and one that is out of range settles
// back. While disabled it moves nothing, and a drag that it loses that way stays lost.
class ScrollView : public Component, public PointerHandler
{
public:
    Node& Content() const { return *m_Content; }
    Node& Viewport() const { return *m_Content->Parent(); }
    void SetAxes(Axes axes) { m_Axes = axes; }

    // 0 shows the content's left or bottom end, 1 its right or top end; beyond them while it is overdrawn.
    Vec2 NormalizedPosition() const;
    // Only for the axes that scroll. It stops the movement.
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    // Glides to a normalised position. A drag takes over from it; the tween then runs out idly.
    Tween ScrollTo(Vec2 position, float seconds);
    // The anchored positions that the content can rest at.
    Rect Range() const;

    void StopMovement();
    bool IsDragging() const { return m_Grip.has_value(); }

    // A child that takes drags itself forwards them to these.
    PointerKind Handles() const override { return PointerKind::Drag | PointerKind::Wheel; }
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    // The normalised position, after the layout of each frame in which the content moved or a size changed, whoever
    // did it. What a listener moves is told in the next frame.
    Signal<Vec2> m_Scrolled;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct View
    {
        Vec2 m_Position;
        Vec2 m_ContentSize;
        Vec2 m_ViewportSize;

        bool operator==(const View&) const = default;
    };

    void TrackDragSpeed(float seconds);
    void Coast(Axis axis, float seconds);
    void TellOfChange();

    Ref<Node> m_Content;
    Axes m_Axes{.y = true};
    bool m_IsElastic = true;
    bool m_HasInertia = true;
    bool m_Clips = true;

    // Units a second.
    Vec2 m_Velocity;
    // What the wheel has asked for and the content has yet to move.
    Vec2 m_WheelDistance;
    // During a drag: from the pointer to the content's position.
    std::optional<Vec2> m_Grip;
    // Counts the player's interventions, so that a glide can tell it was overruled.
    int m_Interventions = 0;
    std::optional<View> m_Told;
    Vec2 m_LastDragPosition;
};
