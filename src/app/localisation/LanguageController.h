#pragma once

#include "app/core/Singleton.h"
#include "app/definitions/GameEnums.h"
#include "app/localisation/LanguageKey.h"
#include "app/localisation/LanguageType.h"

// The game's front to its translations. To show a term, `label->SetTerm(LanguageKey::level_1, level)` is all it takes.
class LanguageController : public Singleton<LanguageController>
{
public:
    LanguageType CurrentType() const { return m_LanguageType; }
    // Stores the choice, translates every label anew and raises UpdateLanguage.
    void SwitchLanguage(LanguageType type);
    void Refresh();

    // In reading order: arguments can still be filled in, and the label does the shaping.
    std::string GetTranslate(LanguageKey key) const;
    std::string GetTranslatePropTitle(PropType propType) const;
    // What the current language calls itself: "ENGLISH", "DEUTSCH".
    std::string GetCurrentLanguage() const { return GetNativeName(m_LanguageType); }

    static std::string GetNativeName(LanguageType type);
    // Between a type and its name in resources/languages.json. An unknown name gives English.
    static std::string GetLanguage(LanguageType type);
    static LanguageType GetLanguageType(std::string_view name);

protected:
    void OnInit() override;

private:
    LanguageType m_LanguageType = LanguageType::English;
};
