#pragma once

#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

#include <limits>

// A text whose glyphs have been chosen. That holds for every size, so it is cheap to set into any box.
class ShapedText
{
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    explicit ShapedText(Markup markup);

    // The room it takes at the full font size, when wrapped to `width`.
    Vec2 Measure(const TextStyle& style, float width) const;
    // Aligns it in `box`, wrapped and shrunk to stay within `room`.
    TextLayout Arrange(const TextStyle& style, const Rect& box, Vec2 room) const;

private:
    struct Character
    {
        FontId m_Font{};
        // In ems. Where several characters share glyphs, the first has them all.
        float m_Advance = 0;
        int m_FirstGlyph = 0;
        int m_GlyphCount = 0;
        bool m_IsInRightToLeftParagraph = false;
    };

    struct Line
    {
        int m_First = 0;
        int m_End = 0;
        float m_Width = 0;
        // Of its largest letters.
        float m_Size = 0;
        float m_Height = 0;
    };

    // The lines at one size. Its lengths are before shrinking by m_Scale.
    struct Block
    {
        std::vector<Line> m_Lines;
        Vec2 m_Size;
        float m_Scale = 1;
        bool m_SplitsWords = false;

        bool FitsIn(Vec2 room) const;
    };

    void ShapeParagraph(int first, int end);
    void ShapeRun(const TextRun& run);

    int Length() const { return static_cast<int>(m_Characters.size()); }
    float SizeAt(int index, const TextStyle& style) const;
    Line MakeLine(int first, int end, const TextStyle& style) const;
    int FindLineEnd(int first, int paragraphEnd, const TextStyle& style, float width, bool& splitsWords) const;
    Block Wrap(const TextStyle& style, float width, float scale) const;
    Block BestFit(const TextStyle& style, Vec2 room) const;
    void PlaceLine(const Line& line, int nextFirst, const TextStyle& style, float scale, TextLayout& layout) const;

    Markup m_Markup;
    bool m_IsVisual;
    std::vector<Character> m_Characters;
    std::vector<uint8_t> m_Levels;
    std::vector<ShapedGlyph> m_Glyphs;
    // Found when the text first has to wrap.
    mutable std::vector<bool> m_LineStarts;
};
