/*
 * Feeds Arabic text through the shaping functions and through labels, and compares the result with
 * the letter forms and word order that are to be drawn. The fixture chooses Arabic before each
 * test, because shaping depends on the current language: under Hebrew the same call returns its
 * text unchanged.
 */
#include "app/localisation/ArabicFixerCore.h"

#include "app/localisation/LanguageController.h"
#include "app/localisation/LanguageExtensionMethod.h"
#include "app/localisation/TextClonePanel.h"
#include "engine/text/Arabic.h"
#include "support/ReadText.h"
#include "support/SceneTest.h"

namespace
{
class ArabicFixerCoreTest : public SceneTest
{
protected:
    ArabicFixerCoreTest() { LanguageController::Instance().SwitchLanguage(LanguageType::Arabic); }
};
} // namespace

TEST_F(ArabicFixerCoreTest, ShapingKeepsPlaceholdersHashesAndTags)
{
    // Words swap places within a line, but the lines keep their order. A tag around two words is
    // repeated on each, a vowel mark does not stop its neighbours from joining, and text without
    // Arabic letters stays as it is.
    const struct
    {
        const char *text, *fixed;
    } cases[] = {
        {"\u0628\u062C {0}{1} # {10}", "{10} # {0}{1} \uFE9E\uFE91"},
        {"\u0644\u0627 \u0628\n\n\u0628", "\uFE8F \uFEFB\n\n\uFE8F"},
        {"\u0628\u064E\u062C", "\uFE9E\uFE91\u064E"},
        {"<u>\u0628 \u062C</u> 5", "5 <u>\uFE9D</u> <u>\uFE8F</u>"},
        {"Level {0}", "Level {0}"},
    };
    for (const auto& [text, fixed] : cases)
        EXPECT_EQ(ArabicFixerCore::FixString(text, true, false), fixed);
    // With the two flags swapped, the vowel mark is dropped and 10 is written in Arabic-Indic
    // digits, still in the order 1, 0.
    EXPECT_EQ(ArabicFixerCore::FixString("\u0628\u064E 10", false, true), "\u0661\u0660 \uFE8F");

    LanguageController::Instance().SwitchLanguage(LanguageType::Hebrew);
    EXPECT_EQ(ArabicFixerCore::FixString(cases[0].text, true, false), cases[0].text);
}

TEST_F(ArabicFixerCoreTest, AParagraphWrapsInReadingOrderOnActiveAndInactiveLabels)
{
    const std::string text = Format("اجمع {0} نجمة ذهبية لفتح المستوى التالي\nوالحصول على الهدية!\n", "<u>15</u>");
    std::vector<std::string> expected;
    // Each line is turned by itself after the wrap. Turning the whole paragraph first would put
    // its last words on the top line.
    for (const char* line : {"اجمع <u>15</u> نجمة", "ذهبية لفتح", "المستوى التالي", "والحصول على", "الهدية!"})
        expected.push_back(Arabic::ToVisual(line));

    Node& box = Build(R"(<Node size="290 600"><Text fill="0"/><Text fill="0" active="false"/></Node>)");
    for (Text* label : box.GetComponentsInChildren<Text>())
    {
        LanguageExtensionMethod::SetLanguageText(label, text);
        EXPECT_EQ(Strings::Split(label->GetText(), '\n'), expected);
        EXPECT_EQ(LinesOf(*label).size(), expected.size());
        EXPECT_FALSE(label->IsClipped());
    }
    // The count comes after some frames, so only clones that stay behind fail the test.
    RunFrames();
    EXPECT_EQ(TextClonePanel::Instance().ChildCount(), 0);
}

TEST_F(ArabicFixerCoreTest, AFixedTextViewFollowsTheSwitchToArabic)
{
    const Text& label = *Build("<Text class='ArabicTextTestView' m_CurText='\u0628\u062C'/>").GetComponent<Text>();
    LanguageController::Instance().SwitchLanguage(LanguageType::German);
    EXPECT_EQ(label.GetText(), "");
    LanguageController::Instance().SwitchLanguage(LanguageType::Arabic);
    EXPECT_EQ(label.GetText(), "\uFE9E\uFE91");
}

TEST_F(ArabicFixerCoreTest, SizeTagsKeepToTheirWordsAndTheirOrder)
{
    // The tag is closed and reopened around b and c, and the "!" stays attached to the word before
    // it.
    EXPECT_EQ(ArabicFixerCore::FixFontSize("a<Size=9> b c</Size>! d"),
              (std::vector<std::string>{"a", "<Size=9>b</Size>", "<Size=9>c</Size>!", "d"}));
    // Here the three pieces keep their order, and the letters beside the tag take their isolated
    // forms.
    EXPECT_EQ(ArabicFixerCore::FixScoreFontSize("\u0628<Size=9>12</Size>\u062C", true, false),
              "\uFE8F<Size=9>12</Size>\uFE9D");
}
