/*
 * Checks the renderer against a real offscreen window and the sprite data that can be read without
 * one. The first test draws in a second window and then in the fixture's own, so textures must not
 * be carried from one renderer to the next.
 */
#include "engine/core/Log.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/render/Sprite.h"
#include "support/PictureTest.h"

#include <SDL_render.h>

using RendererTest = PictureTest;

TEST_F(RendererTest, TheGameAreaStandsBetweenBarsAndTheNextRendererLoadsItsOwnTextures)
{
    Show(R"(<Image sprite="probe/frame" fill="-100"/>)");
    {
        OffscreenWindow window({200, 160});
        // The area covers x 55 to 144, as 55 + 90 = 145. The sprite extends 100 units past the
        // canvas, so green at 54 or 145 would mean the bars fail to hide it.
        window.GetRenderer().Draw({55, 0}, {90, 160});
        const auto isGreenAt = [&](int x) {
            const SDL_Rect place{x, 80, 1, 1};
            SDL_Color pixel{};
            SDL_RenderReadPixels(window.GetRenderer().Native(), &place, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
            return pixel.g > 128;
        };
        EXPECT_EQ((std::vector{isGreenAt(54), isGreenAt(55), isGreenAt(144), isGreenAt(145)}),
                  (std::vector{false, true, true, false}));
    }
    ExpectColors({{{0, 0}, Green}});
}

TEST_F(RendererTest, SpritesAreKnownWithoutOneAndAMissingOneIsAContentError)
{
    EXPECT_EQ(Sprite::Load("probe/spot").Size(), (Vec2{200, 100}));
    EXPECT_EQ(Sprite::Load("probe/frame").Slices(), (Insets{16, 8, 32, 24}));
    EXPECT_EQ(Renderer::Current(), nullptr);

    for (const char* name : {"probe/nothing", "nowhere/spot", "../probe/spot", ""})
    {
        EXPECT_FALSE(Sprite::Load(name)) << name;
        // Taking the errors also empties the log, so each name must add exactly one of its own.
        EXPECT_EQ(Log::TakeContentErrors().size(), 1u) << name;
    }
}
