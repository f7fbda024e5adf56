/*
 * Forwards a text to ArabicFixerCore::FixLine, and does nothing when the label is null.
 */
#include "app/localisation/LanguageExtensionMethod.h"

#include "app/localisation/ArabicFixerCore.h"

void LanguageExtensionMethod::SetLanguageText(Text* label, std::string_view text, bool fixString)
{
    if (label)
        ArabicFixerCore::FixLine(*label, text, fixString);
}
