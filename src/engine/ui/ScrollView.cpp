#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Mask.h"

REGISTER_COMPONENT(ScrollView);

namespace
{
// The share of its speed that a fling keeps after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float StopSpeed = 4;
// How quickly, per second, the measured speed follows the finger, an overdrawn end springs back, and the content
// follows the wheel.
constexpr float DragSpeedRate = 15;
constexpr float SpringRate = 18;
constexpr float WheelRate = 18;
// How much of the finger's way an end gives at first; it never gives more than the viewport's length.
constexpr float EndGive = 0.55f;
constexpr float UnitsPerWheelStep = 170;
// Nearer than this is there.
constexpr float Tolerance = 0.05f;

float Overshoot(float position, const Rect& range, Axis axis)
{
    return position - std::clamp(position, range.min.*axis, range.max.*axis);
}

float Resisted(float pull, float viewLength)
{
    return pull * EndGive * viewLength / (viewLength + std::abs(pull) * EndGive);
}

// The pull that Resisted() turns into `overshoot`.
float PullFor(float overshoot, float viewLength)
{
    return overshoot * viewLength / (EndGive * std::max(1.0f, viewLength - std::abs(overshoot)));
}

// A critically damped spring, solved exactly so that a long frame cannot upset it.
void Spring(float& offset, float& speed, float seconds)
{
    const float decay = std::exp(-SpringRate * seconds);
    const float drift = (speed + SpringRate * offset) * seconds;
    offset = (offset + drift) * decay;
    speed = (speed - SpringRate * drift) * decay;
    if (std::abs(offset) <= Tolerance)
        offset = speed = 0;
}
} // namespace

void ScrollView::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("Content, scroll, elastic, inertia, clip", m_Content, m_Axes, m_IsElastic, m_HasInertia, m_Clips);
}

void ScrollView::OnCreate()
{
    // The missing part has been reported; an empty one lets the game go on.
    if (!m_Content)
        m_Content = AddChild("Content");
    if (m_Clips)
        Viewport().GetOrAddComponent<Mask>();
}

void ScrollView::OnDisable()
{
    m_Grip.reset();
    StopMovement();
}

Rect ScrollView::Range() const
{
    const Rect view = Viewport().LocalRect();
    const Rect content = m_Content->ToParent().Bounds(m_Content->LocalRect());
    const Vec2 position = m_Content->AnchoredPosition();
    Rect range{position + view.max - content.max, position + view.min - content.min};
    // Content shorter than the viewport has one place, which its pivot picks.
    for (const Axis axis : BothAxes)
        if (range.min.*axis > range.max.*axis)
            range.min.*axis = range.max.*axis = Lerp(range.max.*axis, range.min.*axis, m_Content->Pivot().*axis);
    return range;
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect range = Range();
    Vec2 normalized = m_Content->Pivot();
    for (const Axis axis : BothAxes)
        if (const float length = range.Size().*axis; length > Tolerance)
            normalized.*axis = (range.max - m_Content->AnchoredPosition()).*axis / length;
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 normalized)
{
    const Rect range = Range();
    Vec2 position = m_Content->AnchoredPosition();
    for (const Axis axis : BothAxes)
        if (m_Axes.Has(axis))
            position.*axis = Lerp(range.max.*axis, range.min.*axis, normalized.*axis);
    m_Content->SetAnchoredPosition(position);
    StopMovement();
}

Tween ScrollView::ScrollTo(Vec2 position, float seconds)
{
    return Tween::Custom(*this, seconds, [this, position] {
        return [this, from = NormalizedPosition(), position, interventions = m_Interventions](float t) {
            if (interventions == m_Interventions && !IsDragging())
                SetNormalizedPosition(Lerp(from, position, t));
        };
    });
}

void ScrollView::StopMovement()
{
    m_Velocity = {};
    m_WheelDistance = {};
}

void ScrollView::OnDragPossible(const PointerEvent&)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (!IsLive())
        return;
    ++m_Interventions;
    StopMovement();
    m_LastDragPosition = m_Content->AnchoredPosition();

    // An end that is caught while it springs back must not jump.
    const Rect range = Range();
    Vec2 pulled = m_LastDragPosition;
    for (const Axis axis : BothAxes)
    {
        const float overshoot = Overshoot(pulled.*axis, range, axis);
        pulled.*axis += PullFor(overshoot, Viewport().Size().*axis) - overshoot;
    }
    m_Grip = pulled - event.PositionIn(Viewport());
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!m_Grip)
        return;
    const Rect range = Range();
    const Vec2 pulled = event.PositionIn(Viewport()) + *m_Grip;
    Vec2 position = m_Content->AnchoredPosition();
    for (const Axis axis : BothAxes)
    {
        if (!m_Axes.Has(axis))
            continue;
        const float pull = Overshoot(pulled.*axis, range, axis);
        const float given = m_IsElastic && pull != 0 ? Resisted(pull, Viewport().Size().*axis) : 0;
        position.*axis = pulled.*axis - pull + given;
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    m_Grip.reset();
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    if (!IsLive() || IsDragging())
        return;
    ++m_Interventions;
    m_Velocity = {};
    // Away from the player is towards the top, or the left where nothing scrolls up and down.
    const float distance = event.m_WheelSteps * UnitsPerWheelStep;
    m_WheelDistance += m_Axes.y ? Vec2{0, -distance} : Vec2{distance, 0};
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Clock::DeltaTime();
    if (IsDragging())
        TrackDragSpeed(seconds);
    else
        for (const Axis axis : BothAxes)
            if (m_Axes.Has(axis))
                Coast(axis, seconds);
    TellOfChange();
}

void ScrollView::TrackDragSpeed(float seconds)
{
    if (!m_HasInertia || seconds <= 0)
        return;
    const Vec2 position = m_Content->AnchoredPosition();
    const Vec2 speed = (position - std::exchange(m_LastDragPosition, position)) / seconds;
    m_Velocity = Lerp(speed, m_Velocity, std::exp(-DragSpeedRate * seconds));
}

void ScrollView::Coast(Axis axis, float seconds)
{
    const Rect range = Range();
    Vec2 position = m_Content->AnchoredPosition();
    float& place = position.*axis;
    float& speed = m_Velocity.*axis;
    float& wheel = m_WheelDistance.*axis;

    float overshoot = Overshoot(place, range, axis);
    if (m_IsElastic && std::abs(overshoot) > Tolerance)
    {
        place -= overshoot;
        Spring(overshoot, speed, seconds);
        place += overshoot;
    }
    else
    {
        const bool isWheeling = wheel != 0;
        const float wheelStep = std::abs(wheel) < 1 ? wheel : wheel * (1 - std::exp(-WheelRate * seconds));
        wheel -= wheelStep;
        speed = std::abs(speed) < StopSpeed ? 0 : speed * std::pow(SpeedKeptPerSecond, seconds);
        place += speed * seconds + wheelStep;

        overshoot = Overshoot(place, range, axis);
        if (std::abs(overshoot) > Tolerance && (!m_IsElastic || isWheeling))
        {
            place -= overshoot;
            speed = wheel = 0;
        }
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollView::TellOfChange()
{
    const View view{m_Content->AnchoredPosition(), m_Content->Size(), Viewport().Size()};
    if (std::exchange(m_Told, view) != view)
        m_Scrolled.Raise(NormalizedPosition());
}
