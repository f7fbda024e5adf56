#include "drive/Driver.h"
#include "engine/core/Clock.h"

#include <benchmark/benchmark.h>

namespace
{
// The counter is the seconds of play that the driver gets through in one second.
void DriverPlaysTwentyLevels(benchmark::State& state)
{
    double secondsPlayed = 0;
    for (auto _ : state)
    {
        Driver driver;
        driver.Run("play 20");
        secondsPlayed += Clock::Time();
        driver.Quit();
    }
    state.counters["times_real_time"] = benchmark::Counter(secondsPlayed, benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(DriverPlaysTwentyLevels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
