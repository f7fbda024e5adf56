/*
 * Checks which language is chosen at the start, how labels change when it is switched, and which
 * font face ideographs take. A label made from a term looks its text up again on SetLanguage,
 * while a label with literal text stays as it is. The choice is kept in the store as a language
 * code.
 */
#include "engine/text/Localization.h"

#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"
#include "support/TestTerms.h"

using LocalizationTest = SceneTest;

TEST_F(LocalizationTest, StartsInTheStoredLanguageOrElseTheSystems)
{
    // A usable stored code wins over the locale, as "ja" does over de_DE. "../x" is no known
    // language, so the locale decides, and fi_FI ends at English.
    const struct
    {
        const char *locale, *stored, *code;
    } cases[] = {
        {"pt_BR.UTF-8", "", "pt"}, {"zh_TW", "", "zh-Hant"}, {"zh_CN", "", "zh-Hans"},
        {"fi_FI", "", "en"},       {"de_DE", "ja", "ja"},    {"de_DE", "../x", "de"},
    };
    for (const auto& [locale, stored, code] : cases)
    {
        // Each case needs a fresh start, with the locale and the stored code in place before
        // Current is first asked.
        Globals::Reset();
        Device::SetLocale(locale);
        Store::SetString("Language", stored);
        EXPECT_EQ(Localization::Current().m_Code, code) << locale;
    }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndFallBackToEnglish)
{
    const TestTerms terms;
    terms.Write("en", {{"play", "Play"}, {"day", "Day {0:D2}"}, {"shop", "Shop"}});
    // "shop" is left out here so that its label has to fall back to English.
    terms.Write("de", {{"play", "Spielen"}, {"day", "Tag {0:D2}"}});
    const std::vector<Text*> labels =
        Build(R"(<Node><Text text="@play" active="false"/><Text text="@shop"/><Text/><Text text="@play"/></Node>)")
            .GetComponentsInChildren<Text>();
    labels[2]->SetTerm("day", 3);
    // The same text in the attribute names a term, but through SetText it is literal and replaces
    // that term.
    labels[3]->SetText("@play");

    Localization::SetLanguage("German");
    EXPECT_EQ(labels[0]->GetText(), "Spielen");
    EXPECT_EQ(labels[1]->GetText(), "Shop");
    EXPECT_EQ(labels[2]->GetText(), "Tag 03");
    EXPECT_EQ(labels[3]->GetText(), "@play");
    EXPECT_EQ(Store::GetString("Language"), "de");

    EXPECT_EQ(Localization::Translate("absent"), "absent");
    // Just the absent term counts as an error; the fallback of "shop" to English does not.
    EXPECT_EQ(Log::TakeContentErrors().size(), 1u);
}

TEST_F(LocalizationTest, IdeographsTakeTheFaceOfTheLanguage)
{
    const Text& label = *Build(R"(<Text text="直"/>)").GetComponent<Text>();
    // One code point is drawn differently in Japanese and Chinese, so the label must be laid out
    // anew although its text is unchanged.
    for (const auto& [code, font] : {std::pair{"ja", FontId::Japanese}, {"zh-Hant", FontId::TraditionalChinese}})
    {
        Localization::SetLanguage(code);
        EXPECT_EQ(label.Layout().m_Glyphs.at(0).m_Font, font);
    }
}
