/*
 * Puts test elements on a black image and compares points of a screenshot of the result with the
 * colours the test expects.
 */
#include "support/PictureTest.h"

#include "engine/core/Format.h"
#include "engine/render/Screenshot.h"

Node& PictureTest::Show(const std::string& elements)
{
    return Build(R"(<Image color="black" fill="0">)" + elements + "</Image>");
}

void PictureTest::ExpectColors(const std::vector<Probe>& probes)
{
    // Four steps of 255 in each channel, so a wanted red of 255 still accepts 251.
    constexpr float Tolerance = 4 / 255.0f;
    const Screenshot shot = Screenshot::Take();
    for (const auto& [point, rgb] : probes)
    {
        const Color seen = shot.AtCanvas(point);
        const Color wanted = Color::FromRgb(rgb);
        if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) >
            Tolerance)
            ADD_FAILURE() << Format("at {0} {1}: {2:F2} {3:F2} {4:F2} is not #{5:X6}", point.x, point.y, seen.r, seen.g,
                                    seen.b, rgb);
    }
}
