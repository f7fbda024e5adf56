/*
 * Presses single characters of a label that has the TextController class and compares what the
 * browser service was asked to open with the expected list. The label is laid out once, but each
 * case gets a fresh recording browser, so no case sees the pages of another.
 */
#include "app/ui/TextController.h"

#include "app/definitions/InternationalizationDefine.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "services/LocalBrowser.h"
#include "support/SceneTest.h"

using TextControllerTest = SceneTest;

TEST_F(TextControllerTest, TheLegalWordsOpenTheirPages)
{
    const Text& label = *Build(R"(<Text class="TextController" size="700 300"
        text="I accept the &lt;u>Terms &amp; Conditions&lt;/u>\nand the Privacy Policy."/>)")
                             .GetComponent<Text>();
    RunFrames();

    const std::vector terms{InternationalizationDefine::TermsUrl()};
    const std::vector privacy{InternationalizationDefine::PrivacyUrl()};
    const struct
    {
        const char32_t* at;
        std::vector<std::string> opened;
    } cases[] = {
        {U"Terms", terms},  {U"&", terms},   {U"tions", terms}, {U"Privacy", privacy},
        {U"licy", privacy}, {U"accept", {}}, {U" Terms", {}},   {U"and", {}},
    };
    for (const auto& [at, opened] : cases)
    {
        const auto& browser = static_cast<LocalBrowser&>(Provide<Browser>(std::make_unique<LocalBrowser>()));
        const Rect box = label.Layout().m_Places.at(label.Layout().m_Characters.find(at)).m_Box;
        // The point lies two canvas units inside the left edge of the character found, so a case
        // tests just the character its string starts with: " Terms" presses the space before the
        // link and opens nothing.
        const Vec2 point = World::Instance().CanvasToScreen({box.min.x + 2, box.Centre().y});
        Pointer::Press(point);
        Pointer::Release(point);
        RunFrames(2);
        EXPECT_EQ(browser.Recorded(), opened) << label.Layout().m_Characters.find(at);
    }
}
