/*
 * Reorders right-to-left text for drawing from left to right. ToVisual parses the tags into a
 * style for each character, joins the letters and hands each line to AppendVisualLine, which takes
 * the characters in visual order and carries their styles along. Joined and source text must keep
 * the same positions, because one index serves both.
 */
#include "engine/text/Arabic.h"

#include "engine/core/Strings.h"
#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"

namespace
{
constexpr char32_t EasternZero = U'\u0660';

void AppendVisualLine(const Markup& source, std::u32string_view joined, size_t first, size_t end,
                      Arabic::Options options, Markup& visual)
{
    const std::u32string_view line = std::u32string_view(source.m_Characters).substr(first, end - first);
    const std::vector<uint8_t> levels = Unicode::DirectionsOf(line, true).m_Levels;
    for (const int index : Unicode::VisualOrder(levels))
    {
        // Marks follow their letter in either direction.
        if (Unicode::IsMark(line[index]))
            continue;

        char32_t character = joined[first + index];
        if (levels[index] % 2 == 1)
            character = Unicode::Mirrored(character);
        if (options.m_UsesEasternDigits && character >= '0' && character <= '9')
            character += EasternZero - '0';

        const Markup::Style& style = source.m_Styles[first + index];
        // A place that joining left empty is skipped, yet the marks that follow it are still
        // written.
        if (character != Unicode::Nothing)
            visual.Append(character, style);
        // Marks stay behind their letter as in the source, and take its style so that no tag
        // splits them.
        for (size_t mark = index + 1; options.m_ShowsMarks && mark < line.size() && Unicode::IsMark(line[mark]); ++mark)
            visual.Append(line[mark], style);
    }
}
} // namespace

std::string Arabic::ToVisual(std::string_view text, Options options)
{
    const Markup source = Markup::Parse(text);
    const std::u32string joined = Unicode::JoinArabicLetters(source.m_Characters);
    if (Unicode::IsShapedArabic(source.m_Characters) || !Unicode::IsShapedArabic(joined))
        return std::string(text);

    Markup visual;
    for (size_t first = 0; first < joined.size();)
    {
        const size_t end = std::min(joined.find('\n', first), joined.size());
        AppendVisualLine(source, joined, first, end, options, visual);
        if (end < joined.size())
            visual.Append('\n', {});
        // Steps over the newline; after the last line this passes the size and ends the loop.
        first = end + 1;
    }
    return visual.ToString();
}

bool Arabic::IsVisual(std::string_view text)
{
    return Unicode::IsShapedArabic(Strings::DecodeUtf8(text));
}
