/*
 * Holds the longer transform sums: undoing a transform, and boxing a transformed rectangle by its
 * centre and half size.
 */
#include "engine/core/Math.h"

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    if (determinant == 0)
        return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes, so it comes after them: the old origin must map back to (0, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 half = rect.Size() / 2;
    // Absolute values find the farthest corner without visiting all four. A 4 by 2 rectangle
    // turned by 90 degrees has half size (2, 1) and reach (1, 2).
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    const Vec2 centre = *this * rect.Centre();
    return {centre - reach, centre + reach};
}
