#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"

class ForwardTimer;
class Timer;

// Small jobs on scene objects and values that screens all over the game need.
class ExtensionMethod
{
public:
    // Without a delay the action runs at once. Otherwise it is a routine of `object`, and ends with that one's others.
    static JobHandle DelayInvoke(SceneObject* object, Action action, float delay);
    // Does nothing for a missing object.
    static void SafeSetActive(SceneObject* object, bool isActive);

    static Timer& CreateTimer(SceneObject* object);
    static ForwardTimer& CreateForwardTimer(SceneObject* object);

    // Destroys all children, or with `checkActive` only the active ones, which spares a hidden template.
    static void ClearTransformChild(SceneObject* parent, bool checkActive = false);

    // Closer than one step of an 8-bit channel.
    static bool IsSameColor(Color left, Color right);
    // From zero to `range`, both included.
    static bool IsInRange(Vec2Int range, Vec2Int point);
    static std::string ToTimeString(DateTime time);
};
