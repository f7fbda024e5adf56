/*
 * Opens the gallery pages of the interface kit through scripted commands. One test looks for
 * clipped labels in the state that the script returns, the other compares a button's look when
 * normal, pressed, disabled and normal again.
 */
#include "drive/Screen.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using KitTest = GameTest;

TEST_F(KitTest, EveryGalleryPageBuildsAndItsLabelsFit)
{
    for (const char* page : {"Home", "Buttons", "Dialog", "Complete"})
    {
        // The restart gives each page a fresh game, so nothing from the page before it can affect
        // the result.
        const std::string state = Play(Format("restart\nshow Kit/{0}\nwait 0.1\nstate", page)).at(0);
        EXPECT_THAT(state, testing::HasSubstr(R"("clipped":[])")) << page;
    }
}

TEST_F(KitTest, AButtonGetsItsColoursBackAfterBeingPressedAndDisabled)
{
    Play("show Kit/Buttons\nwait 0.1");
    Node& button = *Screen::NodesNamed("Play").at(0);
    const Image& face = *button.GetComponent<Image>();
    const Text& label = *button.Find("Label")->GetComponent<Text>();
    // A look takes in the sprite, the tint and the label's outline, so a single one left
    // unrestored is noticed.
    const auto look = [&] { return std::tuple(face.GetSprite(), face.GetColor(), label.Effects().m_OutlineColor); };
    const auto normal = look();

    Play("down 290 285\nwait 0.1");
    const auto pressed = look();
    // Disabled while the finger is still down, so the button leaves the pressed look without a
    // normal release.
    button.SetInteractable(false);
    Play("up\nwait 0.1");
    const auto disabled = look();
    button.SetInteractable(true);
    Play("wait 0.1");

    EXPECT_TRUE(pressed != normal);
    EXPECT_TRUE(disabled != normal && disabled != pressed);
    EXPECT_TRUE(look() == normal);
}
