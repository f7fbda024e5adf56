#include "game/background/BGCanvas.h"

#include "support/GameTest.h"

using BGCanvasTest = GameTest;

TEST_F(BGCanvasTest, TheHueOnlyDriftsForwards)
{
    Play("include setup/early.play\nwait 1");
    BGCanvas& sky = BGCanvas::Instance();

    // From a total of 2200 to 2400, across the end of the range.
    sky.Show(0.492f);
    sky.DOScore(2400, 0.8f);
    for (int frame = 0; frame < 60; ++frame)
    {
        m_Driver.RunFrames(1);
        ASSERT_GE(std::abs(sky.Hue()), 0.487f) << frame;
    }
    EXPECT_NEAR(sky.Hue(), -0.488f, 1e-4f);
}
