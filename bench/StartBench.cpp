#include "StartProbe.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace
{
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// From before the program is started to the first frame of its home screen (ratio) and to the first frame its first
// scene, the boot scene, draws (first_scene_ratio), and the most memory that it held once it had run for three seconds,
// against SDL alone, the two taking turns. To reach: a ratio of at most 1.5, and at most 80 MB more.
void StartToTheFirstFrame(benchmark::State& state)
{
    std::vector<double> bareTimes, gameTimes, gameSceneTimes, bareMemory, gameMemory;
    for (auto _ : state)
    {
        try
        {
            const StartProbe::Result bare = StartProbe::Measure(StartProbe::Kind::BareWindow);
            const StartProbe::Result game = StartProbe::Measure(StartProbe::Kind::Game);
            bareTimes.push_back(bare.m_MillisecondsToFirstFrame);
            gameTimes.push_back(game.m_MillisecondsToFirstFrame);
            gameSceneTimes.push_back(game.m_MillisecondsToFirstScene);
            bareMemory.push_back(bare.m_PeakMegabytes);
            gameMemory.push_back(game.m_PeakMegabytes);
        }
        catch (const std::exception& error)
        {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.counters["bare_ms"] = Median(bareTimes);
    state.counters["game_ms"] = Median(gameTimes);
    state.counters["ratio"] = Median(gameTimes) / Median(bareTimes);
    state.counters["first_scene_ms"] = Median(gameSceneTimes);
    state.counters["first_scene_ratio"] = Median(gameSceneTimes) / Median(bareTimes);
    state.counters["bare_mb"] = Median(bareMemory);
    state.counters["game_mb"] = Median(gameMemory);
    state.counters["extra_mb"] = Median(gameMemory) - Median(bareMemory);
}
} // namespace

BENCHMARK(StartToTheFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
