/*
 * Maps between the game's language type, the names used by the localisation and the names shown to
 * players, and fetches translated terms by key. The current type is read from the localisation at
 * start and afterwards changes only through SwitchLanguage.
 */
#include "app/localisation/LanguageController.h"

#include "app/core/EventManager.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"

void LanguageController::OnInit()
{
    m_LanguageType = GetLanguageType(Localization::Current().m_Name);
}

void LanguageController::SwitchLanguage(LanguageType type)
{
    m_LanguageType = type;
    // The type and the localisation are both switched before the event is raised, because
    // listeners such as ArabicTextTestView read them in their handlers.
    Localization::SetLanguage(GetLanguage(type));
    EventManager::Instance().TriggerEvent(EventName::UpdateLanguage);
}

void LanguageController::Refresh()
{
    Localization::Refresh();
}

std::string LanguageController::GetTranslate(LanguageKey key) const
{
    // The enumerator's own name is the lookup key, so renaming a LanguageKey member also changes
    // the term it finds.
    return key == LanguageKey::None ? std::string() : Localization::Translate(EnumName(key));
}

std::string LanguageController::GetTranslatePropTitle(PropType propType) const
{
    switch (propType)
    {
    case PropType::Hammer: return GetTranslate(LanguageKey::hammer);
    case PropType::Bomb: return GetTranslate(LanguageKey::bomb);
    case PropType::Undo: return GetTranslate(LanguageKey::undo);
    case PropType::Boost: return GetTranslate(LanguageKey::boost);
    case PropType::Rocket: return GetTranslate(LanguageKey::rocket);
    // A prop without a case above gets this literal, which does not pass through the translations.
    default: return "coins";
    }
}

std::string LanguageController::GetNativeName(LanguageType type)
{
    switch (type)
    {
    case LanguageType::Japanese: return "日本語";
    case LanguageType::Korean: return "한국어";
    case LanguageType::German: return "DEUTSCH";
    case LanguageType::France: return "FRANÇAIS";
    case LanguageType::ChineseSimplified: return "简体中文";
    case LanguageType::ChineseTraditional: return "繁體中文";
    case LanguageType::Russian: return "РУССКИЙ";
    case LanguageType::Spanish: return "ESPAÑOL";
    case LanguageType::Portuguese: return "PORTUGUÊS";
    case LanguageType::Italian: return "ITALIANO";
    case LanguageType::Indonesian: return "BAHASA INDONESIA";
    case LanguageType::Thai: return "ไทย";
    case LanguageType::Turkish: return "TÜRKÇE";
    case LanguageType::Vietnamese: return "TIẾNG VIỆT";
    case LanguageType::Malay: return "BAHASA MELAYU";
    case LanguageType::Arabic: return "العربية";
    case LanguageType::Hebrew: return "עברית";
    default: return "ENGLISH";
    }
}

std::string LanguageController::GetLanguage(LanguageType type)
{
    switch (type)
    {
    // An enumerator cannot contain spaces or brackets, so these two names are spelt out; the other
    // languages use the enumerator's name.
    case LanguageType::ChineseSimplified: return "Chinese (Simplified)";
    case LanguageType::ChineseTraditional: return "Chinese (Traditional)";
    default: return EnumName(type);
    }
}

LanguageType LanguageController::GetLanguageType(std::string_view name)
{
    // Accepts the enumerator's name, the localisation's name or the number of the type as text.
    // "ChineseSimplified" and "Chinese (Simplified)" thus give the same type.
    for (const LanguageType type : EnumValues<LanguageType>())
        if (name == EnumName(type) || name == GetLanguage(type) || Strings::ParseInt(name) == static_cast<int>(type))
            return type;
    return LanguageType::English;
}
