#include "game/background/BGCanvas.h"

#include "support/GameTest.h"

#include <cmath>
#include <numbers>
#include <set>

namespace
{
using BGCanvasTest = GameTest;

constexpr float HomeHue = 0.272f;

// Where a colour lies on the colour wheel, in turns from red.
float WheelTurnOf(Color color)
{
    const float x = color.r - (color.g + color.b) / 2;
    const float y = std::numbers::sqrt3_v<float> / 2 * (color.g - color.b);
    const float turn = std::atan2(y, x) / (2 * std::numbers::pi_v<float>);
    return turn < 0 ? turn + 1 : turn;
}

const GradientImage& Sky()
{
    return *BGCanvas::Instance().Find("m_BGImage")->GetComponent<GradientImage>();
}
} // namespace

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

TEST_F(BGCanvasTest, TheSkyGoesOnceRoundTheColourWheel)
{
    Play("include setup/early.play\nwait 1");
    BGCanvas& sky = BGCanvas::Instance();
    sky.RefreshBgEffect(false);
    sky.Show(HomeHue);
    const Color top = Sky().GetGradient().front().m_Color;
    const Color drawn = Color::FromRgb(0x1B1147);
    EXPECT_NEAR(top.r, drawn.r, 1e-5f);
    EXPECT_NEAR(top.g, drawn.g, 1e-5f);
    EXPECT_NEAR(top.b, drawn.b, 1e-5f);

    // A sixth of the wheel each, and the two ends of the range meet.
    std::set<int> sixths;
    for (int step = 0; step < 24; ++step)
    {
        sky.Show(-0.5f + static_cast<float>(step) / 24);
        sixths.insert(static_cast<int>(WheelTurnOf(Sky().GetGradient()[1].m_Color) * 6));
    }
    EXPECT_EQ(sixths.size(), 6u);
    sky.Show(-0.5f);
    const Color lowest = Sky().GetGradient()[1].m_Color;
    sky.Show(0.5f);
    EXPECT_NEAR(WheelTurnOf(Sky().GetGradient()[1].m_Color), WheelTurnOf(lowest), 1e-3f);
}
