#pragma once

#include "engine/core/Math.h"

class Node;

enum class TouchPhase
{
    None,
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// The one touch. Positions are screen pixels from the bottom left of the game area.
class Pointer
{
public:
    struct ClickTarget
    {
        // Null where no button or the like takes the tap.
        Node* m_Node = nullptr;
        // False where it would swallow the tap: disabled, or not interactable.
        bool m_IsLive = false;
    };

    // Raw input, queued until Dispatch().
    static void Press(Vec2 position);
    static void Move(Vec2 position);
    static void Release(Vec2 position);
    // Positive steps are away from the player.
    static void Wheel(Vec2 position, float steps);
    // Ends the touch without a click.
    static void Cancel();

    // Hands the queued input to the handlers; once a frame, before the updates. A frame sees a touch begin or end but
    // never both: the rest waits for the next, so that whoever polls misses neither.
    static void Dispatch();

    static TouchPhase Phase();
    // Where the touch is, or where it ended.
    static Vec2 Position();
    static bool IsDown();
    static bool WasPressedThisFrame();
    // Also when it was cancelled.
    static bool WasReleasedThisFrame();

    // The pixels a touch must move to become a drag.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // The topmost node that stops the pointer there: by a hit-target graphic, a pointer handler or a Blocker.
    static Node* HitTest(Vec2 position);
    static ClickTarget ClickTargetAt(Vec2 position);
};
