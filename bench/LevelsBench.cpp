/*
 * Times two steps of play one call at a time: generating a level, and taking a pair and writing
 * the save. Each benchmark prepares its random input outside the clock and hands only the measured
 * work to Stopwatch. That passes each time on to the benchmark and keeps it for the median and the
 * slow end.
 */
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "puzzle/saving/SavedLevel.h"
#include "support/GeneratedLevels.h"
#include "support/GoalBot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace
{
using GameDefine::ArcadeStageLevel;

// Times single calls, leaving out whatever prepares them, and reports their median and the slow end.
class Stopwatch
{
public:
    explicit Stopwatch(benchmark::State& state) : m_State(state) {}

    template <class Work>
    void Time(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        m_Seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The benchmarks are registered with UseManualTime, so this call must be made once in each
        // turn; without it the turn would count as no time.
        m_State.SetIterationTime(m_Seconds.back());
    }

    void Report()
    {
        std::ranges::sort(m_Seconds);
        m_State.counters["median_ms"] = 1000 * m_Seconds[m_Seconds.size() / 2];
        // With 4000 times this is entry 3960 of the sorted list. At least one call must have been
        // timed, as an empty list has no entry to read.
        m_State.counters["p99_ms"] = 1000 * m_Seconds[m_Seconds.size() * 99 / 100];
    }

private:
    benchmark::State& m_State;
    std::vector<double> m_Seconds;
};

int AnyStage()
{
    return Random::Index(PlayerDataModule::Instance().StageCount());
}

// To reach: a median under 1 ms. It includes writing the level's record.
void GenerateALevel(benchmark::State& state)
{
    Stopwatch stopwatch(state);
    for ([[maybe_unused]] auto turn : state)
    {
        EnterStage(GameMode::Normal, AnyStage());
        const int levelIndex = Random::Index(ArcadeStageLevel);
        stopwatch.Time([&] { PlayerDataModule::Instance().GetArcadeLevel(levelIndex); });
    }
    stopwatch.Report();
    Globals::Reset();
}

// To reach: under 0.2 ms. Whole levels are played, since the save grows with every step.
void TakeAPairAndSaveOn30Lines(benchmark::State& state)
{
    constexpr int FirstTallLevel = 7;
    constexpr LineRange InView{10, 20};

    Stopwatch stopwatch(state);
    std::optional<ArcadeCollectHistory> rules;
    for ([[maybe_unused]] auto turn : state)
    {
        CellList pair;
        // Goes on with the same game while the bot finds a move in it. A new level is made when
        // there is none yet, when it is complete or when the bot is stuck, and again if the new
        // one offers no move. The order matters: rules is looked into only once it holds a level.
        while (!rules || rules->CheckGameComplete() || (pair = GoalBot::ChooseMove(*rules)).empty())
        {
            // Stage 0 is left out by raising it to 1.
            const int stage = std::max(AnyStage(), 1);
            rules.emplace(GenerateLevel(GameMode::Normal, stage, Random::Range(FirstTallLevel, ArcadeStageLevel)));
            GoalBot::BringFireFlies(*rules);
        }
        // The move changes the rules, so the next turn picks its pair from the board this one
        // leaves behind.
        stopwatch.Time([&] {
            rules->FindCellPair(*pair[0], *pair[1], InView);
            SavedLevel::WriteHistory(rules->ToString());
        });
    }
    stopwatch.Report();
    // The level is destroyed while the globals are still there.
    rules.reset();
    Globals::Reset();
}
} // namespace

BENCHMARK(GenerateALevel)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TakeAPairAndSaveOn30Lines)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMillisecond);
