#pragma once

#include "engine/core/Math.h"
#include "engine/text/FontId.h"

#include <optional>
#include <string>
#include <vector>

// Fractions of the box, y up: {0, 1} is the top left.
struct TextAlignment
{
    float x = 0.5f;
    float y = 0.5f;

    bool operator==(const TextAlignment&) const = default;
};

// How a text is set into its box.
struct TextStyle
{
    float m_FontSize = 40;
    // The text shrinks down to this size in order to fit.
    float m_MinSize = 30;
    TextAlignment m_Alignment;
    float m_LineSpacing = 1;
    bool m_Wraps = true;

    bool operator==(const TextStyle&) const = default;
};

// A text that has been set into a box, in the box's units. Indexes count the code points of m_Characters.
struct TextLayout
{
    struct Line
    {
        int m_First = 0;
        // One past the last character shown: the blanks and the break that end a line lie beyond it.
        int m_End = 0;
        Rect m_Box;
        float m_Baseline = 0;
        float m_CapHeight = 0;
    };

    struct Character
    {
        // As wide as its advance and as high as its line.
        Rect m_Box;
        bool m_IsRightToLeft = false;
    };

    struct Glyph
    {
        FontId m_Font{};
        uint32_t m_Index = 0;
        Vec2 m_Origin;
        float m_Advance = 0;
        float m_Size = 0;
        int m_Line = 0;
        // From tags.
        std::optional<Color> m_Color;
        bool m_IsUnderlined = false;
    };

    // The text without its tags.
    std::u32string m_Characters;
    std::vector<Character> m_Places;
    std::vector<Line> m_Lines;
    // Line by line, from left to right.
    std::vector<Glyph> m_Glyphs;
    // The size after shrinking.
    float m_FontSize = 0;
    bool m_Fits = true;
    bool m_HasAllGlyphs = true;
};
