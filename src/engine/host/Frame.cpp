/*
 * Runs the steps of a frame in a fixed order across the engine's services. Input and callbacks
 * come before updates, layout after them, and destruction before the store's commit, so writes
 * made on destruction are saved in the same frame.
 */
#include "engine/host/Frame.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/MainQueue.h"
#include "engine/net/Http.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

void RunFrame(float seconds)
{
    World& world = World::Instance();
    Scheduler& scheduler = Scheduler::Instance();

    Clock::Tick(seconds);
    world.ActivateLoadedScene();
    MainQueue::Drain();
    Http::Poll();
    Pointer::Dispatch();

    world.RunFirstFrameHooks();
    world.RunUpdates();
    scheduler.RunTimers();
    UpdateTweens(seconds);
    // Again, so that nothing made in this frame is drawn before it has set itself up.
    world.RunFirstFrameHooks();

    Layout::RunPass();
    world.RunLateUpdates();
    scheduler.RunEndOfFrame();
    world.RunDestruction();
    Store::Commit();
}

void Suspend(std::string_view source)
{
    World::Instance().SetFocus(source, false);
    World::Instance().SetPaused(source, true);
    // No time passes, but the frame still reaches the commit.
    RunFrame(0);
}

void ShutDown()
{
    // The scene goes first, while the store and globals still exist.
    World::Instance().Clear();
    Store::Close();
    Globals::Reset();
}
