#pragma once

#include "engine/scene/SceneObject.h"

class Text;

// The game's own tweens, made of the engine's.
class ExtensionMethodDOTween
{
public:
    // Turns by the shortest way.
    static Tween DOLocalRotationZ(SceneObject* object, float degrees, float duration);
    // Swings out to `strength` degrees, then `vibrato` times to and fro, each time less, and comes to rest.
    static Sequence DOShakeAnchorRotation(SceneObject* object, float duration, float strength, int vibrato);
    // Counts the label from one number to another.
    static Tween DOTextNum(Text* label, int start, int end, float duration);
    // Flights of the anchored position along a quadratic or a cubic curve.
    static Tween DOAnchorBezierPath(SceneObject* object, Vec2 start, Vec2 control, Vec2 end, float duration);
    static Tween DOAnchorBezierPath(SceneObject* object, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end,
                                    float duration);
};
