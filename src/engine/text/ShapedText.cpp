/*
 * Chooses a font and glyphs for each character, independently of the size. The constructor takes
 * the text paragraph by paragraph; ShapeParagraph settles the directions and cuts the paragraph
 * into runs, and ShapeRun appends each run's glyphs to m_Glyphs and credits them to their
 * characters. The levels must be known before the runs are cut, because a change of level ends a
 * run.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"

#include <unicode/uscript.h>

ShapedText::ShapedText(Markup markup)
    : m_Markup(std::move(markup)), m_IsVisual(Unicode::IsShapedArabic(m_Markup.m_Characters)),
      m_Characters(m_Markup.m_Characters.size()), m_Levels(m_Markup.m_Characters.size())
{
    // Break characters belong to no paragraph and keep their default entry, with no glyphs and no
    // advance.
    const std::u32string& text = m_Markup.m_Characters;
    for (size_t first = 0; first < text.size();)
    {
        const size_t end = std::min(text.find('\n', first), text.size());
        ShapeParagraph(first, end);
        first = end + 1;
    }
}

void ShapedText::ShapeParagraph(int first, int end)
{
    const std::u32string_view text = m_Markup.m_Characters;
    // Text already in visual order counts as right-to-left for alignment, but its levels stay 0,
    // so it is not reordered.
    bool isRightToLeft = m_IsVisual;
    if (const std::u32string_view paragraph = text.substr(first, end - first);
        !m_IsVisual && Unicode::HasRightToLeft(paragraph))
    {
        const Unicode::Directions directions = Unicode::DirectionsOf(paragraph, Localization::IsRightToLeft());
        std::ranges::copy(directions.m_Levels, m_Levels.begin() + first);
        isRightToLeft = directions.m_IsRightToLeft;
    }

    FontId font = FontId::Latin;
    TextRun run{first, first, USCRIPT_LATIN};
    for (int i = first; i < end; ++i)
    {
        font = Fonts::Choose(text[i], font);
        m_Characters[i].m_Font = font;
        m_Characters[i].m_IsInRightToLeftParagraph = isRightToLeft;

        // Shaped Arabic must not be joined or turned round again, so the shaper is not told that it is Arabic.
        const int script = m_IsVisual ? USCRIPT_COMMON : Unicode::ScriptOf(text[i], run.m_Script);
        // A run has one font, script, level and style; a change in any of them starts a new one.
        const bool continues = i > first && script == run.m_Script && font == m_Characters[i - 1].m_Font &&
                               m_Levels[i] == m_Levels[i - 1] && m_Markup.m_Styles[i] == m_Markup.m_Styles[i - 1];
        if (!continues)
        {
            // The run is still empty at the first character, which ShapeRun ignores. The last run
            // is shaped after the loop.
            ShapeRun(run);
            run = {i, i, script, m_Levels[i] % 2 == 1};
        }
        ++run.m_End;
    }
    ShapeRun(run);
}

void ShapedText::ShapeRun(const TextRun& run)
{
    if (run.m_First == run.m_End)
        return;

    const size_t firstGlyph = m_Glyphs.size();
    Fonts::Get(m_Characters[run.m_First].m_Font).Shape(m_Markup.m_Characters, run, m_Glyphs);
    for (size_t i = firstGlyph; i < m_Glyphs.size(); ++i)
    {
        Character& character = m_Characters[m_Glyphs[i].m_Character];
        // Only the first glyph's position is kept, next to a count, so a character's glyphs must
        // stand side by side in m_Glyphs.
        if (character.m_GlyphCount++ == 0)
            character.m_FirstGlyph = i;
        character.m_Advance += m_Glyphs[i].m_Advance;
    }
}
