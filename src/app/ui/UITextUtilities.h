#pragma once

#include "engine/core/Math.h"

#include <string>

class Text;

// Finds what lies under a point of a label. Indexes count the characters of the text without its tags.
class UITextUtilities
{
public:
    // Empty on a blank. The word may bring the space before it along.
    static std::string FindIntersectingWord(const Text& text, Vec2 screenPoint);
    // The character before which the point would put a caret.
    static int GetCharacterIndexFromPosition(const Text& text, Vec2 localPoint);
    // -1 well above the first line, and the number of lines below the last.
    static int GetUnclampedCharacterLineFromPosition(const Text& text, Vec2 localPoint);
    static int GetLineEndPosition(const Text& text, int line);
    static std::string GetCharFromIndex(const Text& text, int index);
    static std::string GetWordFromCharIndex(std::u32string_view characters, int index);
};
