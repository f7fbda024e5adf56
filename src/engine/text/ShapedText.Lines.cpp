/*
 * Breaks shaped characters into lines, shrinks them until they fit, and places them in a box.
 * Arrange gets a Block from BestFit, which calls Wrap at ever smaller scales; Wrap finds each
 * break with FindLineEnd and measures with MakeLine. Arrange then goes down the lines, and
 * PlaceLine fills in the characters and glyphs of each. Advances are in ems and a block's lengths
 * in full-size units, so trying another scale needs no new shaping; the scale is applied only when
 * comparing with the room and when placing.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"

namespace
{
// In ems. Capitals and digits are centred in their line, which is where the eye expects them.
constexpr float CapHeight = 0.7f;
// In canvas units: a box of exactly the text's size must hold it, whatever the rounding.
constexpr float Tolerance = 0.05f;
constexpr float ShrinkStep = 1;

bool IsBlank(char32_t character)
{
    return character == ' ' || character == U'\u3000';
}
} // namespace

// A single line of size 40 and height 48 has 4 units of air on either side and so needs a height
// of 40. A block with a split word does not fit, whatever its size. There must be at least one
// line, which Wrap ensures.
bool ShapedText::Block::FitsIn(Vec2 room) const
{
    // The air above the first line and below the last may lie outside the box.
    const auto air = [](const Line& line) { return (line.m_Height - line.m_Size) / 2; };
    const float height = m_Size.y - air(m_Lines.front()) - air(m_Lines.back());
    return !m_SplitsWords && m_Size.x * m_Scale <= room.x + Tolerance && height * m_Scale <= room.y + Tolerance;
}

float ShapedText::SizeAt(int index, const TextStyle& style) const
{
    return m_Markup.m_Styles[index].SizeFor(style.m_FontSize);
}

ShapedText::Line ShapedText::MakeLine(int first, int end, const TextStyle& style) const
{
    // An empty line has no character to measure, so it takes the label's own size and the Latin
    // line height. This gives blank lines and empty texts a height.
    if (first == end)
        return {first, end, 0, style.m_FontSize, style.m_FontSize * Fonts::LineHeight(FontId::Latin)};

    Line line{first, end};
    for (int i = first; i < end; ++i)
    {
        const float size = SizeAt(i, style);
        line.m_Width += m_Characters[i].m_Advance * size;
        // Size and height are maximised separately, because the tallest line may come from a font
        // other than that of the largest letters.
        line.m_Size = std::max(line.m_Size, size);
        line.m_Height = std::max(line.m_Height, size * Fonts::LineHeight(m_Characters[i].m_Font));
    }
    return line;
}

// Where the line after the one that begins at `first` begins.
int ShapedText::FindLineEnd(int first, int paragraphEnd, const TextStyle& style, float width, bool& splitsWords) const
{
    int overflow = first;
    for (float used = 0; overflow < paragraphEnd; ++overflow)
    {
        const Character& character = m_Characters[overflow];
        used += character.m_Advance * SizeAt(overflow, style);
        // Finds the first character that must go to the next line. The first character is kept
        // even if it is too wide, or Wrap would not advance. Characters without an advance stay
        // with those before them, and blanks may hang over the edge.
        if (used > width && overflow > first && character.m_Advance > 0 && !IsBlank(m_Markup.m_Characters[overflow]))
            break;
    }
    if (overflow == paragraphEnd)
        return paragraphEnd;

    if (m_LineStarts.empty())
        m_LineStarts = Unicode::LineStarts(m_Markup.m_Characters);
    // Goes back from the character that overflows, which may itself begin the next line, to the
    // nearest place where a line may start.
    for (int start = overflow; start > first; --start)
    {
        // In visual order punctuation stands on the wrong side of its word, so only blanks can be trusted.
        if (m_IsVisual ? IsBlank(m_Markup.m_Characters[start - 1]) : m_LineStarts[start])
            return start;
    }
    // There is no such place, so the word is cut where it overflows. The flag is only ever set
    // here, so it covers all lines of the block.
    splitsWords = true;
    return overflow;
}

ShapedText::Block ShapedText::Wrap(const TextStyle& style, float width, float scale) const
{
    const std::u32string& text = m_Markup.m_Characters;
    // The room is enlarged instead of the letters being shrunk: a width of 300 at scale 0.5 gives
    // a limit of about 600 full-size units.
    const float limit = style.m_Wraps ? (width + Tolerance) / scale : Unbounded;
    Block block{.m_Scale = scale};
    // Running up to and including Length() gives an empty text its one line, and a text that ends
    // in a break its empty last line: for "a\n" the second round starts at 2 and finds nothing.
    for (int first = 0; first <= Length();)
    {
        const int paragraphEnd = std::min(text.find('\n', first), text.size());
        const int next = FindLineEnd(first, paragraphEnd, style, limit, block.m_SplitsWords);
        const bool isWrapped = next < paragraphEnd;
        int end = next;
        // Blanks before a wrap are left out, so they do not disturb the alignment. They lie
        // between this line's end and the next one's first character. Blanks at the end of a
        // paragraph still count.
        while (isWrapped && end > first && IsBlank(text[end - 1]))
            --end;

        // Extra spacing is added only between lines: two lines of height 48 at a spacing of 1.5
        // take 48 + 24 + 48 = 120.
        if (!block.m_Lines.empty())
            block.m_Size.y += block.m_Lines.back().m_Height * (style.m_LineSpacing - 1);
        const Line& line = block.m_Lines.emplace_back(MakeLine(first, end, style));
        block.m_Size = {std::max(block.m_Size.x, line.m_Width), block.m_Size.y + line.m_Height};
        // After a paragraph's last line the break character is stepped over; after a wrap nothing
        // is.
        first = isWrapped ? next : next + 1;
    }
    return block;
}

ShapedText::Block ShapedText::BestFit(const TextStyle& style, Vec2 room) const
{
    Block block = Wrap(style, room.x, 1);
    // Each size is wrapped anew, since smaller letters break elsewhere. The last step is cut short
    // at the minimum: 31.5 with a minimum of 30 tries 30.5, then 30. Stopping at ShrinkStep keeps
    // the size above zero.
    for (float size = style.m_FontSize; size > style.m_MinSize && size > ShrinkStep && !block.FitsIn(room);)
    {
        size = std::max(size - ShrinkStep, style.m_MinSize);
        block = Wrap(style, room.x, size / style.m_FontSize);
    }
    // Text that is too large but has no split word is returned as it is; Arrange reports it
    // through m_Fits.
    if (block.FitsIn(room) || !block.m_SplitsWords)
        return block;

    // A word that is too long even now is split if there is room below, and else sticks out at the sides.
    block.m_SplitsWords = false;
    // With the flag cleared, FitsIn judges the lengths alone. Without a limit on the width, only
    // line breaks in the text end a line.
    return block.FitsIn(room) ? block : Wrap(style, Unbounded, block.m_Scale);
}

Vec2 ShapedText::Measure(const TextStyle& style, float width) const
{
    return Wrap(style, width, 1).m_Size;
}

TextLayout ShapedText::Arrange(const TextStyle& style, const Rect& box, Vec2 room) const
{
    const Block block = BestFit(style, room);
    TextLayout layout;
    layout.m_Characters = m_Markup.m_Characters;
    layout.m_Places.resize(m_Characters.size());
    layout.m_FontSize = style.m_FontSize * block.m_Scale;
    // An empty text still has one line with a height, which must not make it count as too large.
    layout.m_Fits = m_Characters.empty() || block.FitsIn(room);

    const Vec2 size = block.m_Size * block.m_Scale;
    // The free space is shared out by the alignment. It is negative if the text is larger than the
    // box: 120 in 100, centred, starts 10 before the edge.
    const Vec2 corner = box.min + (box.Size() - size) * Vec2{style.m_Alignment.x, style.m_Alignment.y};
    float top = corner.y + size.y;
    for (size_t i = 0; i < block.m_Lines.size(); ++i)
    {
        const Line& line = block.m_Lines[i];
        const float width = line.m_Width * block.m_Scale;
        const float height = line.m_Height * block.m_Scale;
        const float capHeight = line.m_Size * block.m_Scale * CapHeight;
        // The block keeps its place in the layout, but lines that read from the right begin flush at its right.
        const bool isMirrored = line.m_First < Length() && m_Characters[line.m_First].m_IsInRightToLeftParagraph;
        // Only left alignment is turned round; centred and right-aligned lines keep their share.
        const float share = isMirrored && style.m_Alignment.x == 0 ? 1 : style.m_Alignment.x;
        const float left = corner.x + (size.x - width) * share;

        // Puts the capitals in the middle: with a height of 48 and capitals of 28 the baseline is
        // 38 below the top, which leaves 10 above and 10 below. The line must be added before
        // PlaceLine, which works on the last one.
        layout.m_Lines.push_back({line.m_First, line.m_End, Rect{{left, top - height}, {left + width, top}},
                                  top - (height + capHeight) / 2, capHeight});
        PlaceLine(line, i + 1 < block.m_Lines.size() ? block.m_Lines[i + 1].m_First : Length(), style, block.m_Scale,
                  layout);
        // Must advance by the same spacing that Wrap counted into the block's height.
        top -= height * style.m_LineSpacing;
    }
    return layout;
}

// Fills in the characters and glyphs of the layout's last line.
void ShapedText::PlaceLine(const Line& line, int nextFirst, const TextStyle& style, float scale,
                           TextLayout& layout) const
{
    const TextLayout::Line& placed = layout.m_Lines.back();
    const int lineIndex = static_cast<int>(layout.m_Lines.size()) - 1;
    const auto columnOf = [&](float left, float right) {
        return Rect{{left, placed.m_Box.min.y}, {right, placed.m_Box.max.y}};
    };

    float pen = placed.m_Box.min.x;
    // The offsets come in the order seen from left to right, so the pen only has to add up
    // advances, while index still refers to the order of the text.
    for (const int offset : Unicode::VisualOrder(std::span(m_Levels).subspan(line.m_First, line.m_End - line.m_First)))
    {
        const int index = line.m_First + offset;
        const Character& character = m_Characters[index];
        const Markup::Style& tags = m_Markup.m_Styles[index];
        const float size = SizeAt(index, style) * scale;
        // The box is taken before the glyphs move the pen. A character's advance is the sum of its
        // glyphs' advances, so the pen ends at the box's right edge. Odd levels run from right to
        // left.
        layout.m_Places[index] = {columnOf(pen, pen + character.m_Advance * size), m_Levels[index] % 2 == 1};
        for (const ShapedGlyph& glyph : std::span(m_Glyphs).subspan(character.m_FirstGlyph, character.m_GlyphCount))
        {
            layout.m_Glyphs.push_back({character.m_Font, glyph.m_Index,
                                       Vec2{pen, placed.m_Baseline} + glyph.m_Offset * size, glyph.m_Advance * size,
                                       size, lineIndex, tags.m_Color, tags.m_IsUnderlined});
            // Index 0 is a font's glyph for characters it lacks.
            layout.m_HasAllGlyphs &= glyph.m_Index != 0;
            pen += glyph.m_Advance * size;
        }
    }
    // Blanks dropped at a wrap and the break itself get boxes without width at the line's right
    // end, so that these characters have a place too.
    for (int index = line.m_End; index < nextFirst; ++index)
        layout.m_Places[index] = {columnOf(pen, pen)};
}
