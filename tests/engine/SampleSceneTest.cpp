/*
 * Checks a sample scene as a whole: controls can be tapped at their centres, active texts are not
 * clipped, and a screenshot is saved. The taps come before the text check, so the texts are judged
 * in the state the taps leave behind.
 */
#include "app/ui/CircularScrollRect.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "support/Gestures.h"
#include "support/SceneTest.h"

using SampleSceneTest = SceneTest;

// It leaves its picture in the temporary folder, for a look by eye.
TEST_F(SampleSceneTest, EveryTextFitsAndEveryControlIsWithinReach)
{
    const Node& sample = *Instantiate("Sample", nullptr);
    RunFrames();
    auto& rows = *sample.GetComponentInChildren<CircularScrollRect>();
    // The index counts from 0, so row 0 reads 100 and the last of 50 reads 5000.
    rows.Init(&sample,
              [](Node& view, int index) { view.GetComponentInChildren<Text>()->SetNumber(100 * (index + 1)); });
    rows.ShowList(50);

    // The order matters: Leaf is tapped between two taps on Kind.
    for (const char* name :
         {"Bouncy", "Plain", "Toggle", "Switch", "Slide", "Icon", "Name", "Tile4", "Kind", "Leaf", "Kind"})
    {
        const Node& control = *sample.Find(name);
        const Vec2 centre = World::Instance().CanvasToScreen(Gestures::CentreOf(control));
        // The target must be the control itself, so one covered by another node fails.
        EXPECT_EQ(Pointer::ClickTargetAt(centre).m_Node, &control) << name;
        Gestures::Tap(control);
    }
    RunSeconds(1);

    for (const Text* text : sample.GetComponentsInChildren<Text>())
        EXPECT_FALSE(text->IsActive() && text->IsClipped()) << text->GetText();
    Screenshot::Save(testing::TempDir() + "moonsum-sample.png");
}
