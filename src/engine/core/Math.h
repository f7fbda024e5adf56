/*
 * Small value types for points, rectangles, colours and 2D transforms, with no shared state. Vec2
 * carries the arithmetic that Rect and Affine are built on. Operators return new values and mostly
 * check nothing, so dividing by zero or using an inside-out rectangle is for the caller to rule
 * out. Angles are in degrees at the interface and become radians only inside the trigonometric
 * calls.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float RadiansPerDegree = Pi / 180;

struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Component by component, as for a scale; this is not a dot product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // A zero vector has no direction and stays zero, which also avoids dividing by zero.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
    // Degrees, anticlockwise from the x axis.
    float Angle() const { return std::atan2(y, x) / RadiansPerDegree; }
    static Vec2 FromAngle(float degrees)
    {
        return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
    }
};

struct Vec2Int
{
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;
    constexpr Vec2Int operator+(Vec2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2Int operator-(Vec2Int other) const { return {x - other.x, y - other.y}; }
};

// y points up: `min` is the bottom left corner.
struct Rect
{
    Vec2 min;
    Vec2 max;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // True as well for a rectangle whose corners are the wrong way round, such as Intersection
    // gives for rectangles that lie apart.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // All four edges count as inside, so a point on a shared edge lies in both neighbours.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that merely touch do not overlap: x from 0 to 1 and from 1 to 2 meet in a width
    // of 0, which is empty.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // Rectangles that lie apart give a maximum below the minimum: x from 0 to 1 and from 3 to 4
    // gives 3 to 1. Ask IsEmpty before using the size.
    constexpr Rect Intersection(const Rect& other) const
    {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // Empty rectangles are not skipped: a default Rect pulls the point (0, 0) into the result.
    constexpr Rect Union(const Rect& other) const
    {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
};

// Distances inwards from the four edges of a rectangle.
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

// Channels from 0 to 1; alpha is not premultiplied.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Works as a tint: white leaves the other colour as it is.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // Red is in the highest of the three bytes: 0xFF8000 gives 255, 128 and 0. Bits above these
    // are ignored, and alpha is full.
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
};

namespace Colors
{
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

// A 2D transform: the images of the two axes and of the origin.
struct Affine
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales first, then turns, then moves, so the scale runs along the shape's own axes.
    static Affine Of(Vec2 position, float degrees, Vec2 scale)
    {
        const Vec2 x = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        // The y axis is the x axis turned a further 90 degrees anticlockwise: at 90 degrees x is
        // (0, 1) and y is (-1, 0).
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }

    // Leaves out the origin: for offsets and axes, while operator* is for places.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    // The right-hand transform applies first: (a * b) * p is a * (b * p). The inner origin is a
    // place and so gets the full transform, the axes only the direction part.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    // The factor by which areas grow: negative when mirrored, zero when the axes have collapsed
    // onto a line or point.
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A transform that has collapsed maps everything back to the origin.
    Affine Inverse() const;
    // The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const;
};

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// These do not clamp `t`, so that eases can overshoot.
constexpr float Lerp(float from, float to, float t)
{
    // Written this way, finite ends come out exact at 0 and 1. From 0 to 10, a `t` of 1.5 gives
    // 15.
    return from * (1 - t) + to * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float Distance(Vec2 from, Vec2 to)
{
    return (to - from).Length();
}
