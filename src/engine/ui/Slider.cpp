/*
 * Turns a number in a range into the placement of a fill and a handle, and a pointer position on
 * the handle's track back into that number. Drags, tweens and range changes all end in SetValue,
 * which limits the value, places both nodes and only then tells the listeners. A late update
 * places them again when the fill's parent has changed size.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Slider);

namespace
{
// Below this length the rounded ends of a sliced picture would be squashed.
float LeastLength(const Node& fill, Axis axis)
{
    const Image* image = fill.GetComponent<Image>();
    if (!image || !image->GetSprite())
        return 0;
    const Insets slices = image->GetSprite().Slices();
    const Vec2 ends{slices.left + slices.right, slices.top + slices.bottom};
    // The fill's thickness caps the result: ends of 20 + 20 on a horizontal fill 30 high give 30.
    return std::min(ends.*axis, axis == &Vec2::x ? fill.Height() : fill.Width());
}

Insets InsetsOf(const Node& fill)
{
    // An axis with its anchors at one point has a span of 0, so its offsets count for nothing.
    // Stretched over the whole parent, offsets of 4 and -6 give insets of 4 and 6.
    const Vec2 span = fill.AnchorMax() - fill.AnchorMin();
    const Vec2 min = fill.OffsetMin() * span;
    const Vec2 max = fill.OffsetMax() * span;
    return {min.x, -max.y, -max.x, min.y};
}
} // namespace

bool ParseField(std::string_view text, Slider::Direction& direction)
{
    // In the order of Direction, as the index is cast to it.
    constexpr std::string_view Names[] = {"right", "left", "up", "down"};
    const auto* name = std::ranges::find(Names, text);
    if (name == std::end(Names))
        return false;
    direction = static_cast<Slider::Direction>(name - Names);
    return true;
}

void Slider::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("min, max, value, whole, direction, padding", m_Min, m_Max, m_Value, m_IsWhole, m_Direction, m_Padding);
    fields.Optional("Fill, Handle", m_Fill, m_Handle);
}

void Slider::OnCreate()
{
    SetValue(m_Value);
}

void Slider::OnLateUpdate()
{
    if (m_Fill && m_Fill->Parent()->Size() != m_ShownSize)
        Show();
}

void Slider::SetValue(float value)
{
    // NaN becomes the minimum; kept, it would differ from itself and count as a change at each
    // call.
    const float kept =
        std::isnan(value) ? m_Min : std::max(m_Min, std::min(m_IsWhole ? std::round(value) : value, m_Max));
    const bool hasChanged = std::exchange(m_Value, kept) != kept;
    // Also for an unchanged value, as SetRange may have moved its fraction: 5 goes from a half to
    // a quarter when 0 to 10 becomes 0 to 20.
    Show();
    if (hasChanged)
        m_Changed.Raise(kept);
}

Tween Slider::ValueTo(float value, float seconds)
{
    return Tween::Custom(*this, seconds, [this, value] {
        // The start is read when the outer function runs, not when ValueTo is called.
        return [this, from = m_Value, value](float t) { SetValue(Lerp(from, value, t)); };
    });
}

void Slider::SetRange(float min, float max)
{
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
}

float Slider::Fraction() const
{
    return m_Max > m_Min ? Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0;
}

PointerKind Slider::Handles() const
{
    return m_Handle ? PointerKind::Press | PointerKind::Drag : PointerKind::None;
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Node& track = *m_Handle->Parent();
    const Rect area = track.LocalRect();
    // Counted from the track's left or bottom end: 30 along a track of 120 is 0.25, or 0.75 when
    // reversed. A pointer past an end gives a value out of range, which SetValue limits.
    const float fraction = (event.PositionIn(track) - area.min).*Along() / area.Size().*Along();
    SetValue(Lerp(m_Min, m_Max, IsReversed() ? 1 - fraction : fraction));
}

Axis Slider::Along() const
{
    return m_Direction == Direction::Right || m_Direction == Direction::Left ? &Vec2::x : &Vec2::y;
}

bool Slider::IsReversed() const
{
    return m_Direction == Direction::Left || m_Direction == Direction::Down;
}

void Slider::Show()
{
    if (m_Fill)
        ShowFill();
    if (m_Handle)
        ShowHandle();
}

void Slider::ShowFill()
{
    // Read once, before SetSpan first overwrites the offsets it comes from.
    if (!m_Padding)
        m_Padding = InsetsOf(*m_Fill);
    m_ShownSize = m_Fill->Parent()->Size();

    const Axis axis = Along();
    const float low = Vec2{m_Padding->left, m_Padding->bottom}.*axis;
    const float high = Vec2{m_Padding->right, m_Padding->top}.*axis;
    const float full = std::max(0.0f, m_ShownSize.*axis - low - high);
    // With 100 to fill and a least length of 24, a fraction of 0.1 shows 24 rather than 10, while
    // 0 shows nothing. A track shorter than the least length is just filled.
    const float length = Fraction() > 0 ? std::min(full, std::max(full * Fraction(), LeastLength(*m_Fill, axis))) : 0;
    if (IsReversed())
        SetSpan(*m_Fill, axis, 1, -high - length, length);
    else
        SetSpan(*m_Fill, axis, 0, low, length);
}

void Slider::ShowHandle()
{
    const float length = m_Handle->Size().*Along();
    SetSpan(*m_Handle, Along(), IsReversed() ? 1 - Fraction() : Fraction(), -length / 2, length);
}
