#pragma once

#include "engine/scene/World.h"

#include <gtest/gtest.h>

// A fresh world on a virtual clock, 540 x 960 pixels, with the tests' own resources. Any content error fails the test.
class SceneTest : public testing::Test
{
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    SceneTest();
    ~SceneTest() override;

    static Node& Scene() { return World::Instance().Scene(); }
    // Builds a layout given as text in the scene.
    static Node& Build(std::string_view xml);
    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
};
