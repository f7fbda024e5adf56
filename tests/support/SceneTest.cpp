/*
 * Resets the globals, sets a fixed virtual time and adds the test folders before each test, then
 * reports logged content errors and shuts down after it.
 */
#include "support/SceneTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/host/Frame.h"
#include "engine/scene/Instantiate.h"

SceneTest::SceneTest()
{
    Globals::Reset();
    Clock::UseVirtual(*DateTime::Parse("2025-03-10T14:30:00"));
    Resources::AddFolder("test-resources");
    Resources::AddFolder("test-baked");
}

SceneTest::~SceneTest()
{
    for (const std::string& error : Log::TakeContentErrors())
        ADD_FAILURE() << error;
    ShutDown();
}

Node& SceneTest::Build(std::string_view xml)
{
    Node* root = InstantiateText(xml, nullptr);
    // A layout that yields no node gives the scene itself, so the caller still has a valid
    // reference.
    return root ? *root : Scene();
}

void SceneTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame(FrameSeconds);
}

void SceneTest::RunSeconds(float seconds)
{
    // Rounded, not cut off, so that a quotient such as 29.999 still runs 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}
