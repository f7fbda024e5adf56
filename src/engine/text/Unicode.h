#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The rules of Unicode that text needs. Indexes count code points.
namespace Unicode
{
bool IsWhiteSpace(char32_t character);
bool IsLetterOrDigit(char32_t character);
// A combining mark, which sits on the letter before it.
bool IsMark(char32_t character);
bool IsControl(char32_t character);
// A script code of ICU; marks, digits and signs, which have no script of their own, give `surrounding`.
int ScriptOf(char32_t character, int surrounding);

// For each character: may a line begin with it?
std::vector<bool> LineStarts(std::u32string_view text);
// For each character: does it begin what a reader takes for one letter?
std::vector<bool> LetterStarts(std::u32string_view text);

bool HasRightToLeft(std::u32string_view text);
// Holds the joined forms of Arabic letters, which only shaping puts there.
bool IsShapedArabic(std::u32string_view text);

// The embedding levels of a paragraph's characters: odd ones run from right to left.
struct Directions
{
    std::vector<uint8_t> m_Levels;
    bool m_IsRightToLeft = false;
};

// Unless `isRightToLeft` settles it, the paragraph's first letter decides which way it runs.
// Private-use characters, which hold the places of a format's arguments, are ordered like digits.
Directions DirectionsOf(std::u32string_view paragraph, bool isRightToLeft);
// The indexes into one line's levels, from left to right.
std::vector<int> VisualOrder(std::span<const uint8_t> levels);
// "(" for ")", as a right-to-left run shows it.
char32_t Mirrored(char32_t character);

// Gives each Arabic letter the form in which it joins its neighbours, in place. Where two letters have become one, the
// second is Unicode::Nothing.
std::u32string JoinArabicLetters(std::u32string_view text);
inline constexpr char32_t Nothing = 0xFFFF;
} // namespace Unicode
