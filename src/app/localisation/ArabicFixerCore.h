#pragma once

#include <string>
#include <vector>

class Text;

// Brings Arabic into the shaped, visual form that a label shows as it is, and breaks it into lines.
class ArabicFixerCore
{
public:
    // The current language is Arabic. Hebrew needs no shaping, and labels order it themselves.
    static bool CanFix();
    // The shaped text with its placeholders intact; unchanged unless CanFix().
    static std::string FixString(std::string_view text, bool showTashkeel, bool useHinduNumbers);
    // Shapes line by line, leaving the placeholders protected.
    static std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers);
    // Sets the label's text, with a break after every line that fits its box.
    static void FixLine(Text& label, std::string_view text, bool fixString);

    // Hides "{0}" to "{10}" from the shaper, and brings them back.
    static std::string ReplaceSpecialString(std::string_view text);
    static std::string ReductionSpecialString(std::string_view text);

    // The text's words, those within "<Size=N>...</Size>" each in a copy of these tags.
    static std::vector<std::string> FixFontSize(std::string_view text);
    // Shapes what lies between the tags of a text that has a "</Size>", and leaves the tags in their order.
    static std::string FixScoreFontSize(std::string_view text, bool showTashkeel, bool useHinduNumbers);
};
