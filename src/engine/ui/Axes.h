#pragma once

#include "engine/core/Math.h"

#include <string_view>

class SceneObject;

// One coordinate of a Vec2, for code that serves both: `size.*axis`.
using Axis = float Vec2::*;

inline constexpr Axis BothAxes[] = {&Vec2::x, &Vec2::y};

// A choice among the two axes.
struct Axes
{
    bool x = false;
    bool y = false;

    bool Has(Axis axis) const { return axis == &Vec2::x ? x : y; }
};

// In a layout: "none", "x", "y" or "both".
bool ParseField(std::string_view text, Axes& axes);

// Sets a node's extent along one axis, measured from an anchor, and leaves the other axis as it is.
void SetSpan(SceneObject& node, Axis axis, float anchor, float start, float length);
