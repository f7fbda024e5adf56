/*
 * Evaluates easing functions and smooth keyed curves, and parses such curves from text. An ease
 * maps to the "in" function of its family, which is used as it is, mirrored, or as two halves. A
 * curve finds the two keys around a time and joins them with a cubic whose slopes at the keys come
 * from SlopeAt.
 */
#include "engine/scene/Ease.h"

#include "engine/scene/Fields.h"

namespace
{
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float InBounce(float t)
{
    // Seen from its end: a fall, then three parabolas that are each half as wide as the one before.
    constexpr float Width = 2.75f;
    // At t = 1, x is 0 and the result 1; at t = 0, x is 2.75 and the last parabola gives 0.
    const float x = (1 - t) * Width;
    const auto [middle, radius] = x < 1      ? Vec2{0, 1}
                                  : x < 2    ? Vec2{1.5f, 0.5f}
                                  : x < 2.5f ? Vec2{2.25f, 0.25f}
                                             : Vec2{2.625f, 0.125f};
    return radius * radius - (x - middle) * (x - middle);
}

// The "in" form of each family, in the order of Ease. The other two forms are its mirror images.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod); },
    InBounce,
};

// Level at a peak or a dip, so that the curve never overshoots its keys.
float SlopeAt(const std::vector<Curve::Key>& keys, size_t index)
{
    const auto slopeFrom = [&](size_t first) {
        const float span = keys[first + 1].m_Time - keys[first].m_Time;
        return span > 0 ? (keys[first + 1].m_Value - keys[first].m_Value) / span : 0;
    };
    const float before = slopeFrom(index > 0 ? index - 1 : index);
    const float after = slopeFrom(index + 1 < keys.size() ? index : index - 1);
    // The harmonic mean stays near the flatter side: slopes 1 and 3 give 1.5. At the first and
    // last key both sides are the same segment.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
} // namespace

float Evaluate(Ease ease, float t)
{
    // Also pins the ends to 0 and 1, which the exponential families miss slightly.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);

    constexpr int FormsPerFamily = 3;
    // InOutQuad lies 5 after InSine: 5 / 3 picks the second family and 5 % 3 the third form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / FormsPerFamily];
    switch (index % FormsPerFamily)
    {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return time;
    // The first key later than `time`, so the span below is above 0 even where keys share a time.
    const size_t next = std::ranges::upper_bound(m_Keys, time, {}, &Key::m_Time) - m_Keys.begin();
    if (next == 0)
        return m_Keys.front().m_Value;
    if (next == m_Keys.size())
        return m_Keys.back().m_Value;

    const Key& from = m_Keys[next - 1];
    const Key& to = m_Keys[next];
    const float span = to.m_Time - from.m_Time;
    const float t = (time - from.m_Time) / span;
    const float bend = SlopeAt(m_Keys, next - 1) * (1 - t) - SlopeAt(m_Keys, next) * t;
    return Lerp(from.m_Value, to.m_Value, t * t * (3 - 2 * t)) + bend * span * t * (1 - t);
}

bool ParseField(std::string_view text, Curve& value)
{
    std::vector<Vec2> points;
    // Equal times pass, which makes a step.
    if (!ParseField(text, points) || !std::ranges::is_sorted(points, {}, &Vec2::x))
        return false;
    value.m_Keys.clear();
    for (const Vec2 point : points)
        value.m_Keys.push_back({point.x, point.y});
    return true;
}
