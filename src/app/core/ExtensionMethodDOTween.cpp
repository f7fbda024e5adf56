/*
 * Builds rotation, counting and flight tweens on top of the engine's own. The flights and the
 * counter run a plain progress from 0 to 1 and work out the position or number from it, so the end
 * points are met exactly. The shake is a sequence of separate turns around the angle the object
 * had at the call. The callbacks hold references or pointers to their node or label, which
 * therefore has to outlive the tween.
 */
#include "app/core/ExtensionMethodDOTween.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace
{
constexpr float FullTurn = 360;
constexpr int MaxVibrato = 100;

Vec2 OnQuadratic(Vec2 start, Vec2 control, Vec2 end, float t)
{
    // Blends two points that move along the control lines. With heights 0, 10 and 0, halfway gives
    // 5 and 5 and so 5: the curve bends towards the control point without touching it.
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

Tween MoveAlong(Node& node, float duration, std::function<Vec2(float)> path)
{
    return node.TweenValue(0.0f, 1.0f, std::max(duration, 0.0f),
                           [&node, path = std::move(path)](float t) { node.SetAnchoredPosition(path(t)); });
}
} // namespace

Tween ExtensionMethodDOTween::DOLocalRotationZ(SceneObject* object, float degrees, float duration)
{
    Node& node = object->GetNode();
    return Tween::Custom(node, duration, [&node, degrees] {
        // Read inside the callback, so the turn is measured from the angle the node has when the
        // tween calls it, not from the one at creation.
        const float from = node.Rotation();
        // The remainder lies between -180 and 180. From 350 to 10 degrees the difference is -340,
        // which becomes +20, so the node turns on to 370 rather than back through 340 degrees.
        const float turn = std::remainder(degrees - from, FullTurn);
        return [&node, from, turn](float t) { node.SetRotation(from + turn * t); };
    });
}

Sequence ExtensionMethodDOTween::DOShakeAnchorRotation(SceneObject* object, float duration, float strength, int vibrato)
{
    const float rest = object->Rotation();
    const float reach = std::clamp(strength, -FullTurn / 2, FullTurn / 2);
    const int swings = std::clamp(vibrato, 1, MaxVibrato);
    // The first and last moves take half a swing each, so the whole is swings + 1 long. With 1
    // second and 4 swings, a swing takes 0.2: 0.1 + 4 * 0.2 + 0.1 = 1.
    const float swingSeconds = duration / (swings + 1);

    const Sequence shake = object->GetNode().Animate();
    shake.Append(object->RotateTo(rest + reach, swingSeconds / 2).Ease(Ease::OutCubic));
    for (int i = 0; i < swings; ++i)
    {
        // A reach of 10 with 4 swings goes to +10, then -8, +6, -4 and +2, before the last move
        // returns to rest.
        const float amplitude = reach * (swings - i) / (swings + 1);
        const float side = i % 2 == 0 ? -1 : 1;
        shake.Append(object->RotateTo(rest + side * amplitude, swingSeconds).Ease(Ease::InOutCubic));
    }
    return shake.Append(object->RotateTo(rest, swingSeconds / 2).Ease(Ease::OutCubic));
}

Tween ExtensionMethodDOTween::DOTextNum(Text* label, int start, int end, float duration)
{
    // In doubles, because a float cannot hold every digit of a large score.
    return label->TweenValue(0.0f, 1.0f, duration, [=](float t) {
        // The subtraction is in doubles too, so a span wider than an int, such as from a negative
        // start to the largest int, does not overflow.
        label->SetText(std::to_string(std::llround(start + (static_cast<double>(end) - start) * t)));
    });
}

Tween ExtensionMethodDOTween::DOAnchorBezierPath(SceneObject* object, Vec2 start, Vec2 control, Vec2 end,
                                                 float duration)
{
    return MoveAlong(object->GetNode(), duration, [=](float t) { return OnQuadratic(start, control, end, t); });
}

Tween ExtensionMethodDOTween::DOAnchorBezierPath(SceneObject* object, Vec2 start, Vec2 control1, Vec2 control2,
                                                 Vec2 end, float duration)
{
    return MoveAlong(object->GetNode(), duration, [=](float t) {
        // A cubic curve is the blend of two quadratic ones that share the middle control points.
        return Lerp(OnQuadratic(start, control1, control2, t), OnQuadratic(control1, control2, end, t), t);
    });
}
