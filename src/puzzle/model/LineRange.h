#pragma once

#include <cmath>

// The lines from `first` to `last`, both included. The rules are given the lines in view, so that hints, props and
// fire flies prefer what the player can see.
struct LineRange
{
    int first = 0;
    int last = 0;

    constexpr bool operator==(const LineRange&) const = default;
    constexpr bool Contains(int lineIndex) const { return lineIndex >= first && lineIndex <= last; }
    // Halves go to the even line.
    int Middle() const { return static_cast<int>(std::nearbyint((first + last) * 0.5f)); }
};
