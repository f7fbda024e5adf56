#include "support/PictureTest.h"

using ImageTest = PictureTest;

TEST_F(ImageTest, DrawsItsSpriteAsItsAttributesSay)
{
    // The frame is 80 x 80 and green, with red borders of 16, 8, 32 and 24 from the left round to the bottom.
    // The spot is 200 x 100 and clear, but for a blue patch from (20, 10) to (60, 30).
    const struct
    {
        std::string attributes;
        std::vector<Probe> probes;
    } cases[] = {
        {R"(sprite="probe/spot")",
         {{{21, 11}, Blue}, {{59, 29}, Blue}, {{19, 20}, Black}, {{61, 20}, Black}, {{40, 31}, Black}}},
        {R"(sprite="probe/spot" scale="-1 1")", {{{-40, 20}, Blue}, {{40, 20}, Black}}},
        {R"(sprite="probe/spot" size="400" keep-aspect="true")", {{{80, 40}, Blue}, {{80, 80}, Black}}},
        {R"(sprite="probe/spot" size="340 200" tiled="true")",
         {{{-30, 70}, Blue}, {{-30, -30}, Blue}, {{160, 70}, Blue}, {{180, 70}, Black}}},
        {R"(sprite="probe/frame" gray="true")", {{{0, 0}, 0x959595}}},
        {R"(sprite="probe/frame" size="400")",
         {{{-187, 0}, Red}, {{-165, 0}, Green}, {{0, 195}, Red}, {{0, 180}, Green}, {{171, 0}, Red}, {{0, -179}, Red}}},
        {R"(sprite="probe/frame" size="400" slice-scale="2")", {{{-171, 0}, Red}, {{-155, 0}, Green}}},
        {R"(sprite="probe/frame" size="400 16")", {{{-195, 0}, Red}, {{-199, 9}, Black}, {{190, 7}, Red}}},
        {R"(size="400" fill-amount="0.25")", {{{-105, 0}, White}, {{-95, 0}, Black}}},
        {R"(size="400" fill-amount="0.25" fill-method="Vertical" fill-origin="Top")",
         {{{0, 105}, White}, {{0, 95}, Black}}},
        // A sliced bar keeps its far cap, and is cut only when it is shorter than its caps.
        {R"(sprite="probe/frame" size="400" fill-amount="0.5")", {{{-50, 0}, Green}, {{-20, 0}, Red}, {{5, 0}, Black}}},
        {R"(sprite="probe/frame" size="400" fill-amount="0.025")", {{{-195, 0}, Red}, {{-185, 0}, Black}}},
        {R"(size="400" fill-method="Radial" fill-amount="0.625")",
         {{{10, 190}, White}, {{190, -190}, White}, {{-90, -110}, White}, {{-110, -90}, Black}, {{-10, 190}, Black}}},
        {R"(size="400" fill-method="Radial" fill-amount="0.25" fill-origin="Left" fill-clockwise="false")",
         {{{-100, -100}, White}, {{-100, 100}, Black}, {{100, -100}, Black}}},
        {R"(size="400 0.5" pos="0 0.5")", {{{0, 1}, White}}},
    };
    for (const auto& [attributes, probes] : cases)
    {
        SCOPED_TRACE(attributes);
        Show("<Image " + attributes + "/>");
        ExpectColors(probes);
    }
}

TEST_F(ImageTest, IsSharpAtItsOwnSizeAndSmoothWhenSmall)
{
    // The stripes are one pixel wide, and the first picture stands between two pixels.
    Show(R"(<Image sprite="probe/stripes" pos="0.8 0"/>
            <Image sprite="probe/stripes" pos="0 200" scale="0.3"/>)");
    ExpectColors({{{1, 0}, White}, {{3, 0}, Black}, {{-3, 200}, 0x808080}, {{1, 200}, 0x808080}, {{5, 200}, 0x808080}});
}
