/*
 * Simulates a rival's scoring without a running timer. The constructor draws lasting habits, and
 * GetFakePlayerScore() later works out how many tries fit between the last accounted moment and
 * now, then rolls them one by one. Both ask TournamentController for the season, so its start and
 * end have to be set beforehand. Past results are not rolled again, since they are added to the
 * rival's own level and score.
 */
#include "events/streak_pass_rush/rules/TenRushFakeGamer.h"

#include "engine/core/Random.h"
#include "events/streak_pass_rush/rules/TournamentController.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int SecondsPerDay = TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond;

// A whole number is drawn from below `m_High`.
template <class T>
struct Span
{
    T m_Low;
    T m_High;

    // The bonus moves both ends: {1, 4} with 2 draws 3, 4 or 5.
    T Draw(T bonus = 0) const { return Random::Range(m_Low + bonus, m_High + bonus); }
};

struct Habits
{
    Span<int> m_TriesPerDay;
    Span<float> m_SuccessRate;
    Span<float> m_ReviveRate;
};

// By FakePlayerCharacter.
constexpr Habits HabitTable[] = {
    {{6, 9}, {0.6f, 0.8f}, {0.7f, 1.0f}},
    {{3, 6}, {0.5f, 0.7f}, {0.5f, 0.8f}},
    {{1, 4}, {0.4f, 0.6f}, {0.3f, 0.6f}},
    {{0, 2}, {0.3f, 0.5f}, {0.2f, 0.4f}},
};

constexpr Span<int> SecondsPerTry = {600, 900};
constexpr Span<int> LowScore = {120, 200};
constexpr Span<int> UsualScore = {200, 350};
constexpr int OneLowScoreIn = 200;
// From these levels on, a score counts one and a half times and twice.
constexpr int RicherLevel = 20;
constexpr int RichestLevel = 40;

// What rivals gain after the player's podium finish.
constexpr int ExtraTries = 2;
constexpr int ExtraTriesWhileOnPodium = 4;
constexpr float ExtraRate = 0.1f;

const Habits& HabitsOf(FakePlayerCharacter character)
{
    // The table's rows have to keep the order of FakePlayerCharacter.
    return HabitTable[static_cast<int>(character)];
}

bool IsOnPodium(int rank)
{
    return rank >= 1 && rank <= TournamentController::PodiumPlaces;
}
} // namespace

TenRushFakeGamer::TenRushFakeGamer(FakePlayerCharacter character)
{
    const TournamentController& tournament = TournamentController::Instance();
    const bool isLastSeasonTop = IsOnPodium(tournament.GetSeasonRank());

    currentLevel = 1;
    currentScore = LowScore.Draw();
    todayAddScoreTimes = 1;
    everyLevelDuration = SecondsPerTry.Draw();
    everyDayTryNum = GetEveryDayTryNum(character, isLastSeasonTop);
    everyLevelSuccessRate = GetEveryLevelSuccessRate(character, isLastSeasonTop);
    useReviveRate = GetUseReviveRate(character, isLastSeasonTop);
    // Drawn after the tries and their length, so that daily play ends before midnight: 10 tries of
    // 800 seconds take 8000, and the start is drawn below second 78400.
    addScoreTimePoint =
        Random::Range(0, SecondsPerDay - everyDayTryNum * everyLevelDuration) * TimeSpan::TicksPerSecond;
    lastAddScoreTimePoint = tournament.GetTenRushData().startTime;
}

int TenRushFakeGamer::GetEveryDayTryNum(FakePlayerCharacter character, bool isLastSeasonTop)
{
    const bool isStillOnPodium = IsOnPodium(TournamentController::Instance().TenRushSelf().rank);
    const int bonus = isStillOnPodium ? ExtraTriesWhileOnPodium : ExtraTries;
    return HabitsOf(character).m_TriesPerDay.Draw(isLastSeasonTop ? bonus : 0);
}

float TenRushFakeGamer::GetEveryLevelSuccessRate(FakePlayerCharacter character, bool isLastSeasonTop)
{
    return HabitsOf(character).m_SuccessRate.Draw(isLastSeasonTop ? ExtraRate : 0);
}

float TenRushFakeGamer::GetUseReviveRate(FakePlayerCharacter character, bool isLastSeasonTop)
{
    const Span<float> rate = HabitsOf(character).m_ReviveRate;
    const float bonus = isLastSeasonTop ? ExtraRate : 0;
    // The cap keeps it a probability: {0.7, 1.0} with the bonus becomes 0.8 to 1.0, not 1.1.
    return Random::Range(rate.m_Low + bonus, std::min(rate.m_High + bonus, 1.0f));
}

int TenRushFakeGamer::AddScore(int level)
{
    const int score = (Random::Range(0, OneLowScoreIn) == 0 ? LowScore : UsualScore).Draw();
    if (level < RicherLevel)
        return score;
    return level < RichestLevel ? score * 3 / 2 : score * 2;
}

int TenRushFakeGamer::GetFakePlayerScore()
{
    const DateTime last(lastAddScoreTimePoint);
    const DateTime now = std::min(TournamentController::Now(), TournamentController::Instance().GetTenRushData().End());
    // Until more than one try's length has passed nothing is rolled, and the mark stays put, so
    // the waiting time still counts later.
    if (now - last <= TimeSpan::FromSeconds(everyLevelDuration))
        return currentScore;

    const int tries = TriesBetween(last, now);
    for (int i = 0; i < tries; ++i)
        TryLevel();
    // Moved only when tries were counted; otherwise stretches too short for one would be lost call
    // after call.
    if (tries > 0)
        lastAddScoreTimePoint = now.Ticks();
    return currentScore;
}

int TenRushFakeGamer::TriesBetween(DateTime from, DateTime to) const
{
    int tries = 0;
    for (DateTime day = from.Date(); day < to; day = day.AddDays(1))
        tries += TriesOnDay(day, from, to);
    return tries;
}

int TenRushFakeGamer::TriesOnDay(DateTime day, DateTime from, DateTime to) const
{
    const DateTime playStart = day.AddTicks(addScoreTimePoint);
    const DateTime playEnd = playStart.AddSeconds(everyDayTryNum * everyLevelDuration);
    // The overlap of the day's play with the asked span: 1800 seconds at 800 each is 2.25, so 2
    // tries. Without overlap it is negative, and the max() below makes it 0.
    const TimeSpan played = std::min(playEnd, to) - std::max(playStart, from);
    // Halves round to the even number.
    return std::max(static_cast<int>(std::nearbyint(played.TotalSeconds() / everyLevelDuration)), 0);
}

void TenRushFakeGamer::TryLevel()
{
    // The revive is rolled only after a failure: rates of 0.6 and 0.5 pass 0.6 + 0.4 * 0.5 = 0.8
    // of the tries.
    if (!Random::Chance(everyLevelSuccessRate) && !Random::Chance(useReviveRate))
        return;
    // Raised first, so the try that reaches level 20 already scores at the richer rate.
    currentLevel = SaturatingAdd(currentLevel, 1);
    currentScore = SaturatingAdd(currentScore, AddScore(currentLevel));
}

bool TenRushFakeGamer::IsSound() const
{
    // The length is checked before it divides. The limit on tries keeps a day's play within 24
    // hours, and thereby its seconds within an int.
    return everyLevelDuration > 0 && everyDayTryNum >= 0 && everyDayTryNum <= SecondsPerDay / everyLevelDuration &&
           addScoreTimePoint >= 0 && addScoreTimePoint < TimeSpan::TicksPerDay;
}
