/*
 * Passes one grey quad through a four-colour gradient and checks the bands that come out. The two
 * middle keys make two cuts and so three bands, first down the quad and then across it.
 */
#include "app/ui/GradientImage.h"

#include "support/SceneTest.h"

using GradientImageTest = SceneTest;

TEST_F(GradientImageTest, EachMiddleKeyCutsTheQuadAtItsTime)
{
    const Color grey = Color::FromBytes(128, 128, 128);
    const Quad quad{
        {{{0, 0}, {0, 1}, grey}, {{0, 100}, {0, 0}, grey}, {{100, 100}, {1, 0}, grey}, {{100, 0}, {1, 1}, grey}}};
    const auto rewrite = [&](const std::string& attributes) {
        std::vector<Quad> bands;
        Build(R"(<Image class="GradientImage" gradientColor="0 #FF0000, 0.25 #00FF00, 0.5 #0000FF, 1 white" )" +
              attributes + "/>")
            .GetComponent<GradientImage>()
            ->Rewrite(quad, bands);
        return bands;
    };

    const std::vector<Quad> down = rewrite("");
    ASSERT_EQ(down.size(), 3u);
    // Time runs from the top, so the key at 0.25 cuts at 100 - 25 = 75.
    EXPECT_EQ(down[1][1].m_Position, (Vec2{0, 75}));
    EXPECT_EQ(down[1][1].m_Color, Color::FromRgb(0x00FF00));
    EXPECT_EQ(down[1][3].m_Position, (Vec2{100, 50}));
    // Texture coordinates are cut along with the positions: halfway down, v is 0.5.
    EXPECT_EQ(down[1][3].m_Uv, (Vec2{1, 0.5f}));

    const std::vector<Quad> across = rewrite(R"(isVertical="false" isMultiplyTextColor="true")");
    ASSERT_EQ(across.size(), 3u);
    EXPECT_EQ(across[0][2].m_Position, (Vec2{25, 100}));
    // Multiplying rounds down as if dividing by 256: 255 * 128 / 256 gives 127, and full alpha
    // becomes 254.
    EXPECT_EQ(across[0][2].m_Color, Color::FromBytes(0, 127, 0, 254));
}
