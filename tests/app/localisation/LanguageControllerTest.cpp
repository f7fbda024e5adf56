/*
 * Goes through every language key and every language to check the lookup of texts and the switch
 * between languages. A switch has to reach listeners through the event manager and has to outlive
 * the controller that made it.
 */
#include "app/localisation/LanguageController.h"

#include "app/core/EventManager.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"

using LanguageControllerTest = SceneTest;

TEST_F(LanguageControllerTest, EveryKeyHasAnEnglishText)
{
    for (const LanguageKey key : EnumValues<LanguageKey>())
        EXPECT_EQ(LanguageController::Instance().GetTranslate(key).empty(), key == LanguageKey::None) << EnumName(key);

    Text& label = *Build("<Text/>").GetComponent<Text>();
    label.SetTerm(LanguageKey::tips_grass, LanguageKey::bomb);
    EXPECT_EQ(label.GetText(), Format(Localization::Translate("tips_grass"), "Bomb"));
}

TEST_F(LanguageControllerTest, EveryLanguageCanBeChosenIsAnnouncedAndIsFoundAgain)
{
    size_t announcements = 0;
    EventManager::Instance().RegisterEvent(EventName::UpdateLanguage, &Scene(), [&] { ++announcements; });
    for (const LanguageType type : EnumValues<LanguageType>())
    {
        LanguageController::Instance().SwitchLanguage(type);
        // Without this the next call would only read the old instance's memory; a new instance has
        // to find the stored choice.
        LanguageController::Instance().Destroy();
        EXPECT_EQ(LanguageController::Instance().CurrentType(), type);
        EXPECT_EQ(LanguageController::Instance().GetCurrentLanguage() == "ENGLISH", type == LanguageType::English);
    }
    EXPECT_EQ(announcements, Localization::Languages().size());

    // The text is read as the number of a language, so a name such as "german" falls back to
    // English.
    EXPECT_EQ(LanguageController::GetLanguageType("16"), LanguageType::Arabic);
    EXPECT_EQ(LanguageController::GetLanguageType("german"), LanguageType::English);
}
