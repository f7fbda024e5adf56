/*
 * Maps a screen point to a character and a word of a laid-out label. The point is turned into the
 * label's own space, its height picks a line, and its x picks a character in that line. The word
 * is then cut out of the text around that character. Heights grow upwards, so each further line
 * has lower y values.
 */
#include "app/ui/UITextUtilities.h"

#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

std::string UITextUtilities::FindIntersectingWord(const Text& text, Vec2 screenPoint)
{
    const int index = GetCharacterIndexFromPosition(text, PointerEvent{screenPoint}.PositionIn(text));
    const std::u32string& characters = text.Layout().m_Characters;
    // The empty result for an index past the end is tested first, which keeps characters[index] in
    // range.
    if (GetCharFromIndex(text, index).empty() || Unicode::IsWhiteSpace(characters[index]))
        return {};
    return GetWordFromCharIndex(characters, index);
}

int UITextUtilities::GetCharacterIndexFromPosition(const Text& text, Vec2 localPoint)
{
    const TextLayout& layout = text.Layout();
    const int line = GetUnclampedCharacterLineFromPosition(text, localPoint);
    if (line < 0)
        return 0;
    if (line >= std::ssize(layout.m_Lines))
        return std::ssize(layout.m_Characters);

    const int end = GetLineEndPosition(text, line);
    for (int index = layout.m_Lines[line].m_First; index < end; ++index)
    {
        const auto& [box, isRightToLeft] = layout.m_Places[index];
        // With centres at 5 and 15, an x of 12 passes the first character and stops at the second.
        // Right to left it is mirrored.
        if (isRightToLeft ? localPoint.x > box.Centre().x : localPoint.x < box.Centre().x)
            return index;
    }
    return end;
}

int UITextUtilities::GetUnclampedCharacterLineFromPosition(const Text& text, Vec2 localPoint)
{
    const std::vector<TextLayout::Line>& lines = text.Layout().m_Lines;
    float lastBottom = 0;
    for (int i = 0; i < std::ssize(lines); ++i)
    {
        const Rect& box = lines[i].m_Box;
        // A point in the gap goes to the nearer line: between a bottom of 20 and a top of 16, 19
        // gives i - 1 and 17 gives i.
        if (localPoint.y > box.max.y)
            return localPoint.y > (box.max.y + lastBottom) / 2 ? i - 1 : i;
        if (localPoint.y > box.min.y)
            return i;
        lastBottom = box.min.y;
    }
    return std::ssize(lines);
}

int UITextUtilities::GetLineEndPosition(const Text& text, int line)
{
    const TextLayout& layout = text.Layout();
    const int next = std::max(line, 0) + 1;
    return next < std::ssize(layout.m_Lines) ? layout.m_Lines[next].m_First - 1 : std::ssize(layout.m_Characters);
}

std::string UITextUtilities::GetCharFromIndex(const Text& text, int index)
{
    const std::u32string& characters = text.Layout().m_Characters;
    return index < 0 || index >= std::ssize(characters) ? std::string() : Strings::EncodeUtf8(characters[index]);
}

std::string UITextUtilities::GetWordFromCharIndex(std::u32string_view characters, int index)
{
    const size_t at = std::clamp<ptrdiff_t>(index, 0, std::ssize(characters));
    const size_t before = characters.substr(0, at).find_last_of(U" \n");
    // This is the blank itself: in "ab cd" index 4 gives first 2 and the word " cd"; a line break
    // is erased below.
    const size_t first = before == std::u32string::npos ? 0 : before;
    std::u32string word(characters.substr(first, characters.find_first_of(U" \n", at) - first));
    std::erase_if(word, [](char32_t character) { return character == '\n' || character == '\r'; });
    return Strings::EncodeUtf8(word);
}
