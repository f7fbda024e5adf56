/*
 * Builds the tweens of scene objects and finds them again to kill or query them. A property pairs
 * a getter with a setter; the helpers wrap it in a begin function that reads the start value and
 * returns the function to apply at each progress. A tween is made on the node and, when asked for
 * through a component, is tied to that component as well.
 */
#include "engine/scene/Node.h"
#include "engine/scene/TweenPlayer.h"

namespace
{
using Apply = std::function<void(float)>;

// Something of a scene object that can be read and written.
template <class T>
struct Property
{
    T (SceneObject::*m_Get)() const;
    void (SceneObject::*m_Set)(T);

    T Get(const SceneObject& object) const { return (object.*m_Get)(); }
    void Set(SceneObject& object, T value) const { (object.*m_Set)(value); }
};

constexpr Property<Vec2> Anchored{&SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition};
constexpr Property<Vec2> Local{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
// Each step is converted through the parent's transform of that moment, so such a tween keeps its
// course in the world while the parent moves.
constexpr Property<Vec2> InWorld{&SceneObject::WorldPosition, &SceneObject::SetWorldPosition};
// The size delta, not Size(): under spread anchors it is only what is added to the parent's share.
constexpr Property<Vec2> Extent{&SceneObject::SizeDelta, &SceneObject::SetSizeDelta};
constexpr Property<Vec2> Scaling{&SceneObject::Scale, &SceneObject::SetScale};
constexpr Property<float> Turning{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<float> Flipping{&SceneObject::Flip, &SceneObject::SetFlip};
constexpr Property<float> Opacity{&SceneObject::Alpha, &SceneObject::SetAlpha};

// A tween of the node; made through a component, it also ends with that component.
Tween TweenOf(SceneObject& object, float seconds, std::function<Apply()> begin)
{
    const Tween tween = Tween::Custom(object.GetNode(), seconds, std::move(begin));
    // A node's GetNode() is the node itself, so equal addresses mean there is no component to tie
    // the tween to.
    return &object == &object.GetNode() ? tween : tween.OwnedBy(object);
}

// `valueAt(start, progress)` gives the value to show.
template <class T, class ValueAt>
Tween Drive(SceneObject& object, Property<T> property, float seconds, const ValueAt& valueAt)
{
    // The start is read when begin runs, not at this call, so the tween sets out from where the
    // object is by then. The object is held by reference and has to be alive at each step, which
    // is why the tween is tied to it.
    return TweenOf(object, seconds, [=, &object] {
        return [=, &object, start = property.Get(object)](float t) { property.Set(object, valueAt(start, t)); };
    });
}

template <class T>
Tween To(SceneObject& object, Property<T> property, T end, float seconds)
{
    return Drive(object, property, seconds, [end](T start, float t) { return Lerp(start, end, t); });
}

Tween AxisTo(SceneObject& object, Property<Vec2> property, float Vec2::*axis, float end, float seconds)
{
    return Drive(object, property, seconds, [=, &object](Vec2 start, float t) {
        // The other axis is read afresh at each step, so an x tween and a y tween can run on one
        // object together.
        Vec2 value = property.Get(object);
        value.*axis = Lerp(start.*axis, end, t);
        return value;
    });
}

Tween Jump(SceneObject& object, Property<Vec2> property, Vec2 end, float height, int jumps, float seconds)
{
    const auto pointAt = [=](Vec2 start, float t) {
        // The whole part counts finished jumps and the fraction is the place within the current
        // one. With two jumps, t 0.25 gives hops 0.5 and phase 0.5, the top of the first. A count
        // below one is taken as one.
        const float hops = t * static_cast<float>(std::max(jumps, 1));
        const float phase = hops - std::floor(hops);
        // 4 * phase * (1 - phase) is 0 at both ends and 1 in the middle, so height is the peak
        // above the straight line. At t 1 the phase is 0 and the value lands on end.
        return Lerp(start, end, t) + Vec2{0, 4 * height * phase * (1 - phase)};
    };
    // Linear progress gives each jump the same time.
    return Drive(object, property, seconds, pointAt).Ease(Ease::Linear);
}

Tween Bezier(SceneObject& object, Property<Vec2> property, std::vector<Vec2> points, float seconds)
{
    return Drive(object, property, seconds, [points = std::move(points)](Vec2 start, float t) {
        // The start is the first control point and the last given point is the end. With no points
        // the value stays at the start.
        std::vector<Vec2> hull{start};
        hull.insert(hull.end(), points.begin(), points.end());
        // De Casteljau's scheme: each round blends neighbours and leaves one point fewer. Start 0
        // with points 10 and 20 at t 0.5 gives 5 and 15, then 10. Going upwards, hull[index + 1]
        // is still unblended when read, so this works in place.
        for (size_t count = points.size(); count > 0; --count)
            for (size_t index = 0; index < count; ++index)
                hull[index] = Lerp(hull[index], hull[index + 1], t);
        return hull.front();
    });
}

// Swings out to `offsetAt(swing)` again and again, ever less far, and comes to rest. What others do to the value
// meanwhile is kept, so two swings that overlap still end where the first began.
template <class T, class OffsetAt>
Tween Swing(SceneObject& object, Property<T> property, float seconds, int vibrato, OffsetAt offsetAt)
{
    // Vibrato is swings per second: 10 over 0.5 seconds gives 5. Two is the least, one out and one
    // back.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<T> offsets(swings + 1);
    // The first and last offsets stay zero, so the value leaves from rest and comes back to it.
    // Between them the reach shrinks evenly: 5 swings are scaled by 1, 0.8, 0.6 and 0.4. The table
    // is filled before the tween begins, and offsetAt is not kept.
    for (int swing = 0; swing + 1 < swings; ++swing)
        offsets[swing + 1] = offsetAt(swing) * (1 - static_cast<float>(swing) / static_cast<float>(swings));

    const auto begin = [=, &object] {
        // rest is where the value will settle, shown is what this tween last left there; both
        // change from step to step.
        return [=, &object, rest = property.Get(object), shown = property.Get(object)](float t) mutable {
            const float place = Clamp01(t) * static_cast<float>(swings);
            // At t 1 place equals swings, so the index is capped and share becomes 1, which
            // reaches the final zero offset.
            const int swing = std::min(static_cast<int>(place), swings - 1);
            const float share = Evaluate(Ease::InOutSine, place - static_cast<float>(swing));
            // A difference from what was last shown came from someone else and moves the resting
            // value: 10 shown and 13 read shifts rest by 3.
            rest += property.Get(object) - shown;
            property.Set(object, rest + Lerp(offsets[swing], offsets[swing + 1], share));
            // Read back instead of reusing the sum, so that rounding between setter and getter is
            // not taken for someone else's change.
            shown = property.Get(object);
        };
    };
    // Easing is already done within each swing.
    return TweenOf(object, seconds, begin).Ease(Ease::Linear);
}

template <class T>
Tween Punch(SceneObject& object, Property<T> property, T punch, float seconds, int vibrato, float elasticity)
{
    // Even swings go out by the punch, odd ones to the other side by the elastic share: punch 10
    // with elasticity 0.5 gives 10, -5, 10 before the fading. With elasticity 0 the odd swings
    // only return to rest.
    return Swing(object, property, seconds, vibrato,
                 [=](int swing) { return swing % 2 == 0 ? punch : punch * -Clamp01(elasticity); });
}

template <class T>
Tween Between(const Owner& target, T from, T to, float seconds, std::function<void(T)> apply)
{
    // Both ends are fixed at the call; unlike Drive(), nothing is read when the tween begins.
    return Tween::Custom(target, seconds, [=] { return [=](float t) { apply(Lerp(from, to, t)); }; });
}

// The object's own tweens and sequences, and the plain tweens of its node.
template <class Visit>
void ForEachTweenOf(const SceneObject& object, Visit visit)
{
    const TweenPlayer& player = TweenPlayer::Instance();
    for (const auto& state : player.OwnedBy(object))
        visit(*state);
    // A node's tweens have been visited already; going on would visit them twice.
    if (&object == &object.GetNode())
        return;
    // A sequence on the node is passed over when a component asks; it has to be reached through
    // the node.
    for (const auto& state : player.OwnedBy(object.GetNode()))
        if (!dynamic_cast<SequenceState*>(state.get()))
            visit(*state);
}
} // namespace

Sequence SceneObject::Animate()
{
    return Sequence(*this);
}

Tween SceneObject::MoveTo(Vec2 anchoredPosition, float seconds)
{
    return To(*this, Anchored, anchoredPosition, seconds);
}

Tween SceneObject::MoveXTo(float anchoredX, float seconds)
{
    return AxisTo(*this, Anchored, &Vec2::x, anchoredX, seconds);
}

Tween SceneObject::MoveYTo(float anchoredY, float seconds)
{
    return AxisTo(*this, Anchored, &Vec2::y, anchoredY, seconds);
}

Tween SceneObject::JumpTo(Vec2 anchoredPosition, float height, int jumps, float seconds)
{
    return Jump(*this, Anchored, anchoredPosition, height, jumps, seconds);
}

Tween SceneObject::LocalMoveTo(Vec2 position, float seconds)
{
    return To(*this, Local, position, seconds);
}

Tween SceneObject::LocalMoveXTo(float x, float seconds)
{
    return AxisTo(*this, Local, &Vec2::x, x, seconds);
}

Tween SceneObject::LocalMoveYTo(float y, float seconds)
{
    return AxisTo(*this, Local, &Vec2::y, y, seconds);
}

Tween SceneObject::LocalJumpTo(Vec2 position, float height, int jumps, float seconds)
{
    return Jump(*this, Local, position, height, jumps, seconds);
}

Tween SceneObject::LocalBezierTo(std::vector<Vec2> points, float seconds)
{
    return Bezier(*this, Local, std::move(points), seconds);
}

Tween SceneObject::WorldMoveTo(Vec2 position, float seconds)
{
    return To(*this, InWorld, position, seconds);
}

Tween SceneObject::WorldMoveYTo(float y, float seconds)
{
    return AxisTo(*this, InWorld, &Vec2::y, y, seconds);
}

Tween SceneObject::WorldJumpTo(Vec2 position, float height, int jumps, float seconds)
{
    return Jump(*this, InWorld, position, height, jumps, seconds);
}

Tween SceneObject::SizeTo(Vec2 sizeDelta, float seconds)
{
    return To(*this, Extent, sizeDelta, seconds);
}

Tween SceneObject::AnchorsTo(Vec2 min, Vec2 max, float seconds)
{
    // Size delta and anchored position are left alone, so the rectangle moves and resizes with its
    // anchors.
    return TweenOf(*this, seconds, [=, this] {
        return [=, this, from = Rect{AnchorMin(), AnchorMax()}](float t) {
            SetAnchors(Lerp(from.min, min, t), Lerp(from.max, max, t));
        };
    });
}

Tween SceneObject::ScaleTo(Vec2 scale, float seconds)
{
    return To(*this, Scaling, scale, seconds);
}

Tween SceneObject::ScaleXTo(float scale, float seconds)
{
    return AxisTo(*this, Scaling, &Vec2::x, scale, seconds);
}

Tween SceneObject::RotateTo(float degrees, float seconds)
{
    // Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it
    // turns back through 180.
    return To(*this, Turning, degrees, seconds);
}

Tween SceneObject::RotateBy(float degrees, float seconds)
{
    // Each step writes start + degrees * t, so two of these at once overwrite each other and do
    // not add up.
    return Drive(*this, Turning, seconds, [degrees](float start, float t) { return start + degrees * t; });
}

Tween SceneObject::FlipTo(float degrees, float seconds)
{
    return To(*this, Flipping, degrees, seconds);
}

Tween SceneObject::FadeTo(float alpha, float seconds)
{
    return To(*this, Opacity, alpha, seconds);
}

Tween SceneObject::ShakePosition(Vec2 strength, float seconds, int vibrato)
{
    RandomGenerator& random = TweenPlayer::Instance().m_Random;
    float direction = random.Range(0.0f, 360.0f);
    // Capturing locals by reference works because Swing() makes all its calls before it returns.
    return Swing(*this, Anchored, seconds, vibrato, [&](int /*swing*/) {
        // Turning by 90 to 270 degrees keeps a swing from following the direction of the last.
        // Strength scales each axis by itself, so (10, 0) shakes along x only.
        direction += random.Range(90.0f, 270.0f);
        return Vec2::FromAngle(direction) * strength;
    });
}

Tween SceneObject::PunchPosition(Vec2 punch, float seconds, int vibrato, float elasticity)
{
    return Punch(*this, Anchored, punch, seconds, vibrato, elasticity);
}

Tween SceneObject::PunchScale(Vec2 punch, float seconds, int vibrato, float elasticity)
{
    return Punch(*this, Scaling, punch, seconds, vibrato, elasticity);
}

Tween SceneObject::TweenValue(float from, float to, float seconds, std::function<void(float)> apply)
{
    return Between(*this, from, to, seconds, std::move(apply));
}

Tween SceneObject::TweenValue(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply)
{
    return Between(*this, from, to, seconds, std::move(apply));
}

Tween SceneObject::TweenValue(Color from, Color to, float seconds, std::function<void(Color)> apply)
{
    return Between(*this, from, to, seconds, std::move(apply));
}

void SceneObject::KillTweens()
{
    // Only marks the tweens, so the lists being walked do not change.
    ForEachTweenOf(*this, [](TweenState& state) { state.m_IsKilled = true; });
}

bool SceneObject::IsTweening() const
{
    bool isTweening = false;
    ForEachTweenOf(*this, [&](const TweenState& state) { isTweening = isTweening || state.IsActive(); });
    return isTweening;
}
