#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

enum class FakePlayerCharacter
{
    seeded,
    hardworking,
    ordinary,
    lazy,
};

// A simulated rival in the ten rush. Every day, from the same time of day on, it tries the same number of levels.
struct TenRushFakeGamer
{
    static constexpr int FirstId = 1000;

    int fakeId = FirstId;
    std::string name;
    std::string photoId;
    std::string photoFrameId;
    // Ticks from midnight to the start of its daily play.
    int64_t addScoreTimePoint = 0;
    // The moment up to which it has played, in ticks.
    int64_t lastAddScoreTimePoint = 0;
    int todayAddScoreTimes = 0;
    int everyDayTryNum = 0;
    // In seconds.
    int everyLevelDuration = 0;
    float everyLevelSuccessRate = 0;
    // The chance that a revive saves a failed try.
    float useReviveRate = 0;
    int currentLevel = 0;
    int currentScore = 0;

    TenRushFakeGamer() = default;
    // Draws its habits, and places it at the start of the current season.
    explicit TenRushFakeGamer(FakePlayerCharacter character);

    // Rivals are stronger after a season in which the player stood on the podium.
    static int GetEveryDayTryNum(FakePlayerCharacter character, bool isLastSeasonTop);
    static float GetEveryLevelSuccessRate(FakePlayerCharacter character, bool isLastSeasonTop);
    static float GetUseReviveRate(FakePlayerCharacter character, bool isLastSeasonTop);
    // What passing that level scores.
    static int AddScore(int level);

    // Plays on up to now, or up to the season's end if that has passed.
    int GetFakePlayerScore();
    bool IsSound() const;

    JSON_MEMBERS(fakeId, name, photoId, photoFrameId, addScoreTimePoint, lastAddScoreTimePoint, todayAddScoreTimes,
                 everyDayTryNum, everyLevelDuration, everyLevelSuccessRate, useReviveRate, currentLevel, currentScore)

private:
    int TriesBetween(DateTime from, DateTime to) const;
    int TriesOnDay(DateTime day, DateTime from, DateTime to) const;
    void TryLevel();
};
