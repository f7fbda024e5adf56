/*
 * Gives scene objects delayed actions, timers and child clearing, and offers a few checks on plain
 * values. Delayed actions run as routines of the object passed in, so that object has to exist;
 * only SafeSetActive accepts null.
 */
#include "app/core/ExtensionMethod.h"

#include "app/core/ForwardTimer.h"
#include "app/core/Timer.h"

namespace
{
// Just under 1/255, about 0.00392, so two colours a full step apart in one channel already differ.
constexpr float SameColorDistance = 0.0039f;

Routine CallAfter(float delay, Action action)
{
    co_await Wait(delay);
    if (action)
        action();
}
} // namespace

JobHandle ExtensionMethod::DelayInvoke(SceneObject* object, Action action, float delay)
{
    if (delay > 0)
        return object->StartRoutine(CallAfter(delay, std::move(action)));
    // A zero or negative delay ends here: the action has run before the call returns, and the
    // empty handle has nothing to stop.
    if (action)
        action();
    return {};
}

void ExtensionMethod::SafeSetActive(SceneObject* object, bool isActive)
{
    if (object && object->IsActiveSelf() != isActive)
        object->SetActive(isActive);
}

Timer& ExtensionMethod::CreateTimer(SceneObject* object)
{
    return object->AddComponent<Timer>();
}

ForwardTimer& ExtensionMethod::CreateForwardTimer(SceneObject* object)
{
    return object->AddComponent<ForwardTimer>();
}

void ExtensionMethod::ClearTransformChild(SceneObject* parent, bool checkActive)
{
    // Goes backwards, so a child that leaves the list when destroyed does not shift those still to
    // be visited.
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
    {
        if (Node* child = parent->Child(i); !checkActive || child->IsActiveSelf())
            child->DestroyNode();
    }
}

bool ExtensionMethod::IsSameColor(Color left, Color right)
{
    // std::hypot takes at most three values, so alpha joins in a second call; together they give
    // the distance over all four channels.
    const float rgbDistance = std::hypot(left.r - right.r, left.g - right.g, left.b - right.b);
    return std::hypot(rgbDistance, left.a - right.a) < SameColorDistance;
}

bool ExtensionMethod::IsInRange(Vec2Int range, Vec2Int point)
{
    // A range of (3, 2) accepts 4 by 3 points, so pass the last valid index, not the size.
    return point.x >= 0 && point.x <= range.x && point.y >= 0 && point.y <= range.y;
}

std::string ExtensionMethod::ToTimeString(DateTime time)
{
    return time.ToString("yyyy/MM/dd HH:mm:ss");
}
