#pragma once

#include "support/SceneTest.h"

// For tests that look at what is drawn.
class PictureTest : public SceneTest
{
protected:
    struct Probe
    {
        // In canvas units from the centre.
        Vec2 m_Point;
        uint32_t m_Rgb;
    };

    static constexpr uint32_t Black = 0x000000;
    static constexpr uint32_t White = 0xFFFFFF;
    static constexpr uint32_t Red = 0xFF0000;
    static constexpr uint32_t Green = 0x00FF00;
    static constexpr uint32_t Blue = 0x0000FF;

    // Puts elements on a black ground that hides whatever was there.
    static Node& Show(const std::string& elements);
    static void ExpectColors(const std::vector<Probe>& probes);
};
