/*
 * Times SendEvent with one fixed event of three parameters, once without further setup and once
 * after StartAnalytics. Both go through the same loop, which calls Globals::Reset when its timing
 * is over.
 */
#include "engine/core/Global.h"
#include "sdk/core/AnalyticsManager.h"
#include "support/Services.h"

#include <benchmark/benchmark.h>

namespace
{
void SendEvents(benchmark::State& state)
{
    for (auto _ : state)
        Zorvane::AnalyticsManager::SendEvent("Arcade_Game_Start", {{"level", 12}, {"stage", 3}, {"mode", "Normal"}});
    Globals::Reset();
}

void EventIntoAFullCache(benchmark::State& state)
{
    SendEvents(state);
}

void EventToBothBackEnds(benchmark::State& state)
{
    StartAnalytics();
    SendEvents(state);
}
} // namespace

BENCHMARK(EventIntoAFullCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(EventToBothBackEnds)->Unit(benchmark::kMicrosecond);
