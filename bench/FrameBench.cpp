/*
 * Runs the baseline and the game's frame in turn in one offscreen window and reports the processor
 * time of both, their ratio and the game's allocations. Each timed frame goes through
 * MillisecondsOf, which draws, waits for the result and presents it.
 */
#include "FrameBench.h"

#include "Allocations.h"
#include "Floor.h"
#include "engine/host/Frame.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/scene/World.h"

#include <ctime>

namespace
{
constexpr Vec2Int Screen{540, 960};
constexpr float FrameSeconds = 1.0f / 60;
constexpr int WarmUpFrames = 10;

// Reading a pixel back waits until the frame has really been drawn.
template <class Draw>
double MillisecondsOf(Renderer& renderer, Draw draw)
{
    // This is the processor time of the whole process, so time spent asleep while waiting is not
    // counted.
    const std::clock_t start = std::clock();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_Color pixel;
    SDL_RenderReadPixels(renderer.Native(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    renderer.Present();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
} // namespace

void MeasureFrames(benchmark::State& state, Baseline baseline)
{
    World::Instance().SetScreenSize(Screen);
    OffscreenWindow window(Screen);
    Renderer& renderer = window.GetRenderer();
    // Declared after the window, so its texture is destroyed before the window goes.
    const Floor floor(renderer.Native(), Screen);
    const auto drawFloor = [&] {
        if (baseline == Baseline::Floor)
            floor.Draw();
        else
            SDL_RenderClear(renderer.Native());
    };
    const auto runGame = [&] {
        RunFrame(FrameSeconds);
        renderer.Draw({0, 0}, Screen);
    };
    // The first frames can carry one-off costs, so both sides run ten times before anything is
    // added up.
    for (int i = 0; i < WarmUpFrames; ++i)
    {
        MillisecondsOf(renderer, drawFloor);
        MillisecondsOf(renderer, runGame);
    }

    double floorTime = 0;
    double gameTime = 0;
    size_t allocations = 0;
    for (auto _ : state)
    {
        floorTime += MillisecondsOf(renderer, drawFloor);
        // The count is read around the game's frame alone, and it covers only this thread.
        const size_t before = AllocationCount();
        gameTime += MillisecondsOf(renderer, runGame);
        allocations += AllocationCount() - before;
    }

    const auto perFrame = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["baseline_ms"] = perFrame(floorTime);
    state.counters["frame_ms"] = perFrame(gameTime);
    // Both totals cover the same number of frames, so they need no averaging: 600 ms against 300
    // ms gives 2.
    state.counters["ratio"] = gameTime / floorTime;
    state.counters["draw_calls"] = renderer.Stats().m_DrawCalls;
    state.counters["quads"] = renderer.Stats().m_Quads;
    state.counters["allocations"] = perFrame(static_cast<double>(allocations));
}
