// How hard the levels are: how often the bot wins them, without props or revive. docs/levels.md says what to aim for.

#include "app/storage/PlayerDataModule.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "support/GeneratedLevels.h"
#include "support/GoalBot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace
{
using GameDefine::ArcadeStageLevel;

constexpr int OpeningLevels = 15;
// Twenty passes over 15 levels make 300 games.
constexpr int OpeningPasses = 20;
constexpr int OpeningStages = 5;
// A goal list that few levels have is played on until it has so many wins, or so many games.
constexpr int EnoughWins = 2;
constexpr int EnoughGames = 60;
constexpr size_t HardestGoalsShown = 5;

// Games played and games won. Rate needs at least one game, since 0 / 0 is not a number.
struct Tally
{
    int m_Games = 0;
    int m_Wins = 0;

    void Add(bool isWon)
    {
        ++m_Games;
        // A win adds 1 and a loss 0.
        m_Wins += isWon;
    }
    double Rate() const { return static_cast<double>(m_Wins) / m_Games; }
    std::string ToString() const { return Format("{0,4:F0}% of {1}", 100 * Rate(), m_Games); }
};

// The wins for one list of goals, with a level to go back to when more games are needed.
struct GoalsTally : Tally
{
    // The last level that has these goals.
    int m_Stage = 0;
    int m_Level = 0;
};

// What the games of one mode add up to. A single game can count in several of these tallies at
// once.
struct Survey
{
    std::vector<Tally> m_ByStage;
    std::map<std::string, GoalsTally> m_ByGoals;
    Tally m_OpeningLevels;
    Tally m_OpeningStages;
};

// Each call generates the level anew and lets the bot play it to its end.
bool Wins(GameMode mode, int stage, int level)
{
    ArcadeCollectHistory rules(GenerateLevel(mode, stage, level));
    return GoalBot::Play(rules);
}

void PlayStage(Survey& survey, GameMode mode, int stage, int passes)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Adds the entry for this stage at the end, so stages must be played in order from 0 for the
    // index to be the stage's number. The reference stays good because nothing else is added to
    // the list during the call.
    Tally& ofStage = survey.m_ByStage.emplace_back();
    for (int game = 0; game < passes * ArcadeStageLevel; ++game)
    {
        // Goes through all levels of the stage in turn, once for each pass.
        const int level = game % ArcadeStageLevel;
        const bool isWon = Wins(mode, stage, level);
        ofStage.Add(isWon);
        if (stage < OpeningStages)
            survey.m_OpeningStages.Add(isWon);

        // The goals are looked up for the player's current stage, and lists with the same name
        // share one tally across stages.
        GoalsTally& ofGoals = survey.m_ByGoals[NameOfGoals(player.GetGoalTypeList(player.GetArcadeStage(), level))];
        ofGoals.Add(isWon);
        ofGoals.m_Stage = stage;
        ofGoals.m_Level = level;
    }
}

void Print(std::string_view label, const Tally& tally)
{
    std::puts(Format("  {0,-48}{1}", label, tally.ToString()).c_str());
}

void PrintHardestGoals(Survey& survey, GameMode mode)
{
    // A copy, so the extra games below leave the survey's own tallies alone.
    std::vector<std::pair<std::string, GoalsTally>> lists(survey.m_ByGoals.begin(), survey.m_ByGoals.end());
    for (auto& [name, tally] : lists)
    {
        // A list with 1 win in 3 games is played on until its second win or its 60th game. One
        // that already has two wins gets no more games.
        while (tally.m_Wins < EnoughWins && tally.m_Games < EnoughGames)
            tally.Add(Wins(mode, tally.m_Stage, tally.m_Level));
    }

    // Lowest rate first, so the hardest lists lead. Each list was made along with a game, so no
    // rate divides by zero.
    std::ranges::sort(lists, {}, [](const auto& list) { return list.second.Rate(); });
    std::puts(Format("The hardest of {0} goal lists:", lists.size()).c_str());
    for (size_t place = 0; place < std::min(HardestGoalsShown, lists.size()); ++place)
        Print(lists[place].first, lists[place].second);
}

void BotWinRates(benchmark::State& state, GameMode mode, int passes)
{
    // The rush mode is surveyed as a single stage.
    const int stageCount = mode == GameMode::TenRush ? 1 : PlayerDataModule::Instance().StageCount();
    Survey survey;
    for ([[maybe_unused]] auto turn : state)
    {
        for (int stage = 0; stage < stageCount; ++stage)
            PlayStage(survey, mode, stage, passes);
        // The opening levels are all in stage 0 and get games of their own, apart from those of
        // PlayStage.
        for (int game = 0; game < OpeningPasses * OpeningLevels; ++game)
            survey.m_OpeningLevels.Add(Wins(mode, 0, game % OpeningLevels));
    }

    std::puts(Format("The bot's wins in {0} mode:", mode).c_str());
    Print("the first 15 levels", survey.m_OpeningLevels);
    // With fewer than five stages, as in the rush mode, the label would not be true.
    if (stageCount >= OpeningStages)
        Print("stages 0 to 4", survey.m_OpeningStages);
    for (int stage = 0; stage < stageCount; ++stage)
        Print(Format("stage {0}", stage), survey.m_ByStage[stage]);
    PrintHardestGoals(survey, mode);

    // The counter is the win rate of the stage won least often, from 0 to 1, not the stage's
    // number.
    state.counters["hardest_stage"] = std::ranges::min(survey.m_ByStage, {}, &Tally::Rate).Rate();
    Globals::Reset();
}
} // namespace

// The last argument is the number of passes over each stage. A single iteration keeps one entry
// for each stage in the survey.
BENCHMARK_CAPTURE(BotWinRates, Normal, GameMode::Normal, 3)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BotWinRates, Hero, GameMode::Hero, 1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BotWinRates, Rush, GameMode::TenRush, 3)->Iterations(1)->Unit(benchmark::kSecond);
