#pragma once

#include <string_view>

class Text;

class LanguageExtensionMethod
{
public:
    // Puts a translated text into a label; in Arabic it is shaped and broken into lines for the label's present box.
    // Without `fixString` the shaping is left to whoever made the text, or else to the label.
    static void SetLanguageText(Text* label, std::string_view text, bool fixString = true);
};
