/*
 * Opens the hero rules dialog in three languages and measures its layout, so that a longer
 * translation makes the window taller instead of spilling out. The game restarts for each
 * language, which is set before the home screen comes up.
 */
#include "drive/Screen.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace
{
using HeroRulesDialogTest = GameTest;
} // namespace

TEST_F(HeroRulesDialogTest, TheWindowGrowsWithTheRulesAndHoldsThemBelowTheFlame)
{
    for (const char* language : {"en", "de", "ja"})
    {
        Play(Format("restart\ninclude setup/past_tutorial.play\nset Language text {0}\nuntil Home/m_PlayBtn\n"
                    "open Prefab/Dialog/HeroRulesDialog\nwait 0.5",
                    language));
        const Node& window = *Screen::NodesNamed("HeroRulesDialog/m_Content").at(0);
        const Node& text = *window.Find("m_Text");
        // Everything but the text takes 340 units: rules that want 500 make a window of 840.
        EXPECT_FLOAT_EQ(window.Height(), 340 + text.GetComponent<Text>()->PreferredHeight()) << language;

        const Rect rules = text.CanvasBounds();
        const Rect well = text.Parent()->CanvasBounds();
        // The intersection equals the rules only if they lie wholly inside the well.
        EXPECT_EQ(well.Intersection(rules), rules) << language;
        // The hero's flame, after its shine, and the title.
        for (const Node* above : std::initializer_list<const Node*>{window.Children()[1], window.Find("Title")})
            EXPECT_LE(rules.max.y, above->CanvasBounds().min.y) << language << " " << above->Name();
        Play("tap HeroRulesDialog/m_CloseBtn\nwait 0.5\nabsent HeroRulesDialog");
    }
}
