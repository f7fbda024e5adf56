#include "drive/Driver.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "soak/Figures.h"
#include "soak/Saves.h"
#include "support/LiveMemory.h"

#include <gtest/gtest.h>

// The bot plays on from players of every stage and mode, and the monkey runs for hours. A bot that finds no way on
// reports the screen that held it; a content error, a crash or (under the sanitizers) a leak fails the run, and so does
// a heap that keeps growing.
namespace
{
using Saves::Mode;

constexpr int StageCount = 40;
constexpr double HourSeconds = 3600;
// Caches fill as new art and levels come up; past that, this much drift is allowed.
constexpr size_t HeapSlackBytes = 4 << 20;

const DateTime FirstDay = *DateTime::Parse("2025-03-03T08:00:00");
// A Friday, when a ten rush season opens.
const DateTime FirstRushDay = *DateTime::Parse("2025-03-07T09:00:00");

struct Stint
{
    std::string m_Name;
    std::string m_Save;
    int m_Levels = 0;
};

class EnduranceTest : public testing::Test
{
protected:
    // Each save with its own game, its levels `hoursApart`; the heap is sampled once each game has closed.
    void PlayEach(const std::vector<Stint>& runs, double hoursApart)
    {
        for (const Stint& run : runs)
        {
            Play(run, hoursApart, nullptr);
            m_Closed.Sample();
        }
        ReportFigure("levels", m_Levels);
        ReportFigure("heap_after_each_game", m_Closed.Summary());
        EXPECT_EQ(m_Closed.Growth(HeapSlackBytes), "");
    }

    // One game, the heap sampled after each level.
    void PlayLong(const Stint& run, double hoursApart)
    {
        LiveMemory::Trend trend;
        Play(run, hoursApart, &trend);
        ReportFigure("heap_in_the_game", trend.Summary());
        EXPECT_EQ(trend.Growth(HeapSlackBytes), "");
    }

    // Random input from a save, in spells of `spellSeconds`, each followed by the bot making its way to a level.
    void Monkey(const std::string& name, const std::string& save, double hours, float spellSeconds)
    {
        LiveMemory::Trend trend;
        Driver driver;
        RunLines(driver, name, save);
        const int spells = static_cast<int>(hours * HourSeconds / spellSeconds);
        for (int spell = 0; spell < spells; ++spell)
        {
            RunLines(driver, Format("{0}, spell {1} of {2}", name, spell + 1, spells),
                     Format("monkey {0}\nplay 0", spellSeconds));
            trend.Sample();
        }
        driver.Quit();
        ReportFigure(name, trend.Summary());
        EXPECT_EQ(trend.Growth(HeapSlackBytes), "") << name;
    }

    static std::vector<Stint> EveryStageAndMode(int leastLevels, int extraEvery)
    {
        std::vector<Stint> runs;
        for (int stage = 0; stage < StageCount; ++stage)
        {
            for (const Mode mode : {Mode::Normal, Mode::Hero, Mode::TenRush})
            {
                const int index = static_cast<int>(runs.size());
                runs.push_back(RunAt(stage, mode, leastLevels + (index % extraEvery == 0), index));
            }
        }
        return runs;
    }

    // Saves spread over the weeks, a rush always on a season's morning. The level lies late in the stage now and then,
    // so that some runs cross into the next stage.
    static Stint RunAt(int stage, Mode mode, int levels, int index)
    {
        constexpr std::string_view ModeNames[] = {"Normal", "Hero", "TenRush"};
        const int level = (stage * 13 + index) % 50;
        const DateTime start = mode == Mode::TenRush ? FirstRushDay.AddDays(7 * (index / 12))
                                                     : FirstDay.AddSeconds(index * 6 * HourSeconds);
        return {Format("{0} at {1}-{2}", ModeNames[static_cast<int>(mode)], stage + 1, level + 1),
                Saves::At(stage, level, mode, start.ToString("yyyy-MM-ddTHH:mm:ss"), index), levels};
    }

private:
    void Play(const Stint& run, double hoursApart, LiveMemory::Trend* trend)
    {
        Driver driver;
        RunLines(driver, run.m_Name, run.m_Save);
        for (int level = 0; level < run.m_Levels; ++level)
        {
            RunLines(driver, Format("{0}, level {1} of {2}", run.m_Name, level + 1, run.m_Levels),
                     Format("play 1\nskip {0}", hoursApart * HourSeconds));
            ++m_Levels;
            if (trend)
                trend->Sample();
        }
        driver.Quit();
    }

    static void RunLines(Driver& driver, const std::string& where, const std::string& script)
    {
        try
        {
            driver.Run(script, Saves::ScriptFile());
        }
        catch (const DriveError& error)
        {
            FAIL() << where << ": " << error.what();
        }
    }

    int m_Levels = 0;
    LiveMemory::Trend m_Closed;
};

using EnduranceLong = EnduranceTest;

std::string Day(const DateTime& date)
{
    return date.ToString("yyyy-MM-ddTHH:mm:ss");
}
} // namespace

TEST_F(EnduranceTest, TheBotPlaysOnInEveryMode)
{
    PlayEach({RunAt(0, Mode::Normal, 2, 0), RunAt(19, Mode::Hero, 2, 1), RunAt(39, Mode::TenRush, 2, 2),
              RunAt(39, Mode::Hero, 1, 3), RunAt(2, Mode::Normal, 1, 4)},
             5);
}

TEST_F(EnduranceTest, OneGameStaysFlatOverManyLevels)
{
    PlayLong({"Normal from 1-1", Saves::At(0, 0, Mode::Normal, Day(FirstDay), 7), 12}, 3);
}

TEST_F(EnduranceTest, TheMonkeyLeavesAWayOn)
{
    Monkey("early", Saves::Early(Day(FirstDay)), 0.02, 12);
    Monkey("late", Saves::Late(Day(FirstDay)), 0.02, 12);
}

// Through `./run soak`: 500 levels in all, from every stage in every mode over about five weeks, and 100 in one game.
TEST_F(EnduranceLong, TheBotPlaysOnFromEveryStageAndMode)
{
    PlayEach(EveryStageAndMode(3, 3), 5);
}

TEST_F(EnduranceLong, OneGameStaysFlatOverAHundredLevels)
{
    PlayLong({"Normal from 4-30", Saves::At(3, 29, Mode::Normal, Day(FirstDay), 11), 100}, 3);
}

// Through `./run soak`, under the sanitizers: ten hours in all, each save in a test of its own so that they can run
// side by side.
constexpr double MonkeyHours = 10.0 / 3;

TEST_F(EnduranceLong, TheMonkeyRunsForHoursFromAnEarlySave)
{
    Monkey("early", Saves::Early(Day(FirstDay)), MonkeyHours, 60);
}

TEST_F(EnduranceLong, TheMonkeyRunsForHoursFromAMiddleSave)
{
    Monkey("middle", Saves::Middle(Day(FirstDay.AddDays(3))), MonkeyHours, 60);
}

TEST_F(EnduranceLong, TheMonkeyRunsForHoursFromALateSave)
{
    Monkey("late", Saves::Late(Day(FirstDay.AddDays(9))), MonkeyHours, 60);
}

// Through `./run soak`, optimised: under the sanitizers their own bookkeeping fills the resident pages, so only here do
// they tell of memory that the heap does not count.
TEST_F(EnduranceLong, TheMonkeyKeepsItsResidentMemoryFlat)
{
    Monkey("late, optimised", Saves::Late(Day(FirstDay.AddDays(9))), 2, 60);
}
