/*
 * Answers questions about characters, breaks and writing direction by passing text to ICU.
 * Single-character questions go straight to its property functions. Breaking, ordering and joining
 * work on a 16-bit copy with as many units as the text has characters, and their results are
 * written back by index. Nothing is kept between calls but the break iterators, which are shared
 * and get new text each time.
 */
#include "engine/text/Unicode.h"

#include "engine/core/Global.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ushape.h>

#include <algorithm>

namespace
{
constexpr char32_t LastSingleUnit = 0xFFFF;
constexpr char16_t AnIdeograph = u'\u4E00';
constexpr char16_t ARightToLeftLetter = u'\u05D0';

// ICU works on 16-bit units. With a stand-in for each character that would take two, its indexes are ours.
std::u16string OneUnitEach(std::u32string_view text, char16_t standIn)
{
    // "a", U+1F600, "b" gives three units, so "b" keeps index 2; real UTF-16 would put it at 3.
    std::u16string units;
    for (const char32_t character : text)
        units += character > LastSingleUnit ? standIn : static_cast<char16_t>(character);
    return units;
}

// Kept, because opening one loads its rules.
template <UBreakIteratorType Type>
struct Breaker
{
    UErrorCode m_Error = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer m_Iterator{ubrk_open(Type, "", nullptr, 0, &m_Error)};
};

template <UBreakIteratorType Type>
std::vector<bool> Boundaries(std::u32string_view text)
{
    UBreakIterator* iterator = Global<Breaker<Type>>().m_Iterator.getAlias();
    // Without an iterator every character counts as a boundary, so long text can still be broken.
    std::vector<bool> boundaries(text.size(), iterator == nullptr);
    if (!iterator)
        return boundaries;

    const std::u16string units = OneUnitEach(text, AnIdeograph);
    const int length = static_cast<int>(units.size());
    UErrorCode error = U_ZERO_ERROR;
    // The iterator reads `units` in place, so the string must outlive the loop below.
    ubrk_setText(iterator, units.data(), length, &error);
    // ICU also reports the end of the text, which has no element here: "ab c" has line boundaries
    // 0, 3 and 4, and 4 is left out.
    for (int at = ubrk_first(iterator); at != UBRK_DONE && at < length; at = ubrk_next(iterator))
        boundaries[at] = true;
    return boundaries;
}

bool IsRightToLeftLetter(char32_t character)
{
    const UCharDirection direction = u_charDirection(character);
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}
} // namespace

bool Unicode::IsWhiteSpace(char32_t character)
{
    return u_isUWhiteSpace(character);
}

bool Unicode::IsLetterOrDigit(char32_t character)
{
    return u_isalnum(character);
}

bool Unicode::IsMark(char32_t character)
{
    return U_GET_GC_MASK(character) & U_GC_M_MASK;
}

bool Unicode::IsControl(char32_t character)
{
    return U_GET_GC_MASK(character) & (U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK);
}

int Unicode::ScriptOf(char32_t character, int surrounding)
{
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &error);
    // Common and inherited are the lowest script codes, and a failed lookup gives a negative one,
    // so a single comparison catches all three.
    return script > USCRIPT_INHERITED ? script : surrounding;
}

// ICU lets a line break between Hangul syllables. That is undone after a letter or digit, while a
// syllable after a space keeps its break.
std::vector<bool> Unicode::LineStarts(std::u32string_view text)
{
    std::vector<bool> starts = Boundaries<UBRK_LINE>(text);
    // Korean has spaces, and short captions read better when its words stay whole.
    for (size_t i = 1; i < text.size(); ++i)
        if (ScriptOf(text[i], USCRIPT_COMMON) == USCRIPT_HANGUL && IsLetterOrDigit(text[i - 1]))
            starts[i] = false;
    return starts;
}

std::vector<bool> Unicode::LetterStarts(std::u32string_view text)
{
    return Boundaries<UBRK_CHARACTER>(text);
}

bool Unicode::HasRightToLeft(std::u32string_view text)
{
    return std::ranges::any_of(text, IsRightToLeftLetter);
}

bool Unicode::IsShapedArabic(std::u32string_view text)
{
    return std::ranges::any_of(text,
                               [](char32_t character) { return character >= U'\uFE80' && character <= U'\uFEFC'; });
}

Unicode::Directions Unicode::DirectionsOf(std::u32string_view paragraph, bool isRightToLeft)
{
    // Text without right-to-left letters leaves with level 0 throughout, whatever `isRightToLeft`
    // says.
    Directions directions{std::vector<uint8_t>(paragraph.size())};
    if (!HasRightToLeft(paragraph))
        return directions;

    // After an Arabic letter the rules would show level 2-17 as "17-2"; after other right-to-left letters they do not.
    std::u16string units = OneUnitEach(paragraph, u'*');
    // The tests read `paragraph`, because a letter beyond 16 bits is already an asterisk in
    // `units`.
    for (size_t i = 0; i < units.size(); ++i)
    {
        if (IsRightToLeftLetter(paragraph[i]))
            units[i] = ARightToLeftLetter;
        else if (u_charType(paragraph[i]) == U_PRIVATE_USE_CHAR)
            units[i] = u'0';
    }

    UErrorCode error = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), units.data(), units.size(), isRightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR, nullptr,
                  &error);
    // On failure the levels stay 0. On success "abc", a space and two Hebrew letters give 0, 0, 0,
    // 0, 1, 1.
    if (const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &error))
    {
        directions.m_Levels.assign(levels, levels + units.size());
        directions.m_IsRightToLeft = ubidi_getParaLevel(bidi.getAlias()) == UBIDI_RTL;
    }
    return directions;
}

std::vector<int> Unicode::VisualOrder(std::span<const uint8_t> levels)
{
    // Levels 1, 2, 2, 1 give 3, 1, 2, 0: the line is reversed, but the number inside it still
    // reads forwards.
    std::vector<int> order(levels.size());
    ubidi_reorderVisual(levels.data(), levels.size(), order.data());
    return order;
}

char32_t Unicode::Mirrored(char32_t character)
{
    return u_charMirror(character);
}

std::u32string Unicode::JoinArabicLetters(std::u32string_view text)
{
    const std::u16string units = OneUnitEach(text, u'*');
    std::u16string joined(units.size(), u' ');
    UErrorCode error = U_ZERO_ERROR;
    u_shapeArabic(units.data(), units.size(), joined.data(), joined.size(),
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR, &error);

    std::u32string result(text);
    for (size_t i = 0; i < result.size() && U_SUCCESS(error); ++i)
    {
        // Marks stay as they are: their own forms would stand beside the letter, not on it.
        if (joined[i] != units[i] && !IsMark(text[i]))
            result[i] = joined[i] == u' ' ? Nothing : joined[i];
    }
    return result;
}
