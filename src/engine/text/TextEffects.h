#pragma once

#include "engine/core/Math.h"

#include <optional>

// Tints each line from the top of its capitals down to its baseline.
struct TextGradient
{
    Color m_Top;
    Color m_Bottom;

    bool operator==(const TextGradient&) const = default;
};

// What is drawn around and over the letters. Lengths are in canvas units and shrink with the text.
struct TextEffects
{
    float m_Outline = 0;
    Color m_OutlineColor = Color::FromRgb(0x2A1668);
    // The shadow has the outlined shape and, unless it is given another, the outline's colour: a lip.
    Vec2 m_Shadow;
    std::optional<Color> m_ShadowColor;
    std::optional<TextGradient> m_Gradient;
    bool m_IsUnderlined = false;

    bool operator==(const TextEffects&) const = default;
};
