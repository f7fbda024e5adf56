/*
 * Gives the label a function that looks the term up afresh at each run, and swaps the word only
 * when platform and language both call for it.
 */
#include "game/TapText.h"

#include "app/core/GameManager.h"
#include "app/localisation/LanguageController.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

void ShowTapText(Text& label, LanguageKey key)
{
    label.Follow([key] {
        const LanguageController& language = LanguageController::Instance();
        const std::string text = language.GetTranslate(key);
        const bool saysClick = GameManager::IsPC() && language.CurrentType() == LanguageType::English;
        return saysClick ? Strings::Replace(text, "Tap", "Click") : text;
    });
}
