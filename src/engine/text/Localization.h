#pragma once

#include "engine/core/Format.h"
#include "engine/core/Signal.h"

// An entry of resources/languages.json.
struct Language
{
    // Names its file of terms: "pt", "zh-Hans".
    std::string m_Code;
    std::string m_Name;
    bool m_IsRightToLeft = false;
};

// The game's words in the player's language: flat terms in resources/translations/<code>.json, English the fallback.
class Localization
{
public:
    static const std::vector<Language>& Languages();
    // The stored choice; until there is one, the system's language.
    static const Language& Current();
    // Takes a code or a name, stores the choice and refreshes. An unknown language changes nothing.
    static void SetLanguage(std::string_view codeOrName);
    static bool IsRightToLeft() { return Current().m_IsRightToLeft; }

    // In reading order, so it can be formatted in any language. A missing term is a content error and gives its key.
    static std::string Translate(std::string_view term);

    // Raises Changed(), on which every label translates its term again.
    static void Refresh();
    static Signal<>& Changed();
};
