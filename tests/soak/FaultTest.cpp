#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "soak/Figures.h"
#include "soak/KilledSession.h"
#include "soak/Saves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <numeric>

// A session killed with SIGKILL at any moment, and saved values damaged one at a time: the game must start again,
// keep all it had granted, grant nothing twice, and play on.
namespace
{
using std::chrono::milliseconds;

// After the killed session's two days, so that the clock never runs back.
constexpr std::string_view LaterDay = "2025-03-12T20:00:00";
constexpr int Parallel = 3;

// The values that session.play prints after each step, in its order.
const std::vector<std::string> Watched = {"PropCoinNum", "PropHammerNum",      "PropBombNum",
                                          "StarNum",     "UnlockedLevelIndex", "DailySignInDays"};
const std::string SignInDays = "DailySignInDays";

using Values = std::vector<int64_t>;

int64_t Number(const std::string& text)
{
    return text.empty() ? 0 : Strings::ParseLong(text).value_or(std::numeric_limits<int64_t>::min());
}

Values Group(const std::vector<std::string>& lines, size_t first)
{
    Values values;
    for (size_t i = 0; i < Watched.size(); ++i)
        values.push_back(Number(lines[first + i]));
    return values;
}

std::string Describe(const Values& values)
{
    std::string text;
    for (size_t i = 0; i < Watched.size(); ++i)
        text += Format("{0} {1}  ", Watched[i], values[i]);
    return text;
}

// Opens a game on the folder, one day later, and hands it to `play` before closing it.
void StartOn(const std::string& folder, const std::function<void(Driver&)>& play)
{
    Driver driver;
    driver.Configure({"--data-dir", folder, "--now", std::string(LaterDay)});
    play(driver);
    driver.Quit();
}

Values StoredValues()
{
    Values values;
    for (const std::string& key : Watched)
        values.push_back(Number(Store::Describe(key)));
    return values;
}

void CopyFolder(const std::string& from, const std::string& to)
{
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

class FaultTest : public testing::Test
{
protected:
    // The session run to its end: what it prints after each step, and how long it took.
    void SetUp() override
    {
        const TempFolder folder;
        const auto start = std::chrono::steady_clock::now();
        KilledSession session(folder.Path(), std::nullopt);
        m_Printed = session.Finish();
        m_Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(session.Succeeded()) << session.Errors();
        ASSERT_EQ(m_Printed.size() % Watched.size(), 0u);
        for (size_t first = 0; first < m_Printed.size(); first += Watched.size())
            m_Checkpoints.push_back(Group(m_Printed, first));
        m_KillsInStep.resize(m_Checkpoints.size() + 1);
        // Else the bounds below would not hold for an honest game.
        for (size_t step = 1; step < m_Checkpoints.size(); ++step)
            for (size_t key = 0; key < Watched.size(); ++key)
                ASSERT_LE(m_Checkpoints[step - 1][key], m_Checkpoints[step][key]) << Watched[key] << " at " << step;
    }

    // Kills sessions at random moments, a few at a time, and starts the game again on each folder. Sessions that end
    // before their moment are checked too, but not counted.
    void Kill(int count)
    {
        RandomGenerator dice(13);
        while (m_Kills < count)
        {
            std::vector<std::unique_ptr<TempFolder>> folders;
            std::vector<std::unique_ptr<KilledSession>> sessions;
            for (int i = 0; i < Parallel; ++i)
            {
                folders.push_back(std::make_unique<TempFolder>());
                const milliseconds after(static_cast<int64_t>(dice.Value() * m_Seconds * 1000));
                sessions.push_back(std::make_unique<KilledSession>(folders.back()->Path(), after));
            }
            std::vector<size_t> order(sessions.size());
            std::iota(order.begin(), order.end(), 0);
            std::ranges::sort(order, {}, [&](size_t i) { return sessions[i]->KillTime(); });
            std::vector<std::vector<std::string>> printed(sessions.size());
            for (const size_t i : order)
                printed[i] = sessions[i]->Finish();

            for (size_t i = 0; i < sessions.size() && m_Kills < count; ++i)
            {
                if (sessions[i]->WasKilled())
                {
                    ++m_Kills;
                    ++m_KillsInStep.at(printed[i].size() / Watched.size());
                }
                CheckAfterKill(folders[i]->Path(), printed[i]);
                if (HasFatalFailure())
                    return;
            }
        }
        std::string steps;
        for (const int kills : m_KillsInStep)
            steps += Format("{0} ", kills);
        ReportFigure("kills", m_Kills);
        ReportFigure("kills_in_each_step", steps);
        ReportFigure("session_seconds", Format("{0:F1}", m_Seconds));
    }

    void CheckAfterKill(const std::string& folder, const std::vector<std::string>& printed)
    {
        ASSERT_LE(printed.size(), m_Printed.size());
        ASSERT_TRUE(std::equal(printed.begin(), printed.end(), m_Printed.begin())) << "the session went astray";
        // The step under way: it may have granted some or all of what it grants, and nothing more.
        const size_t step = printed.size() / Watched.size();
        const std::optional<Values> before = step > 0 ? std::optional(m_Checkpoints[step - 1]) : std::nullopt;
        const Values& after = m_Checkpoints[std::min(step, m_Checkpoints.size() - 1)];
        const auto where = [&] { return Format("killed in step {0}, after {1} lines", step, printed.size()); };

        StartOn(folder, [&](Driver& driver) {
            driver.Run("get StarNum");
            EXPECT_NE(Store::TakeProblem(), StoreProblem::Damaged) << where();
            EXPECT_FALSE(Files::Exists(Paths::Join(folder, "prefs.db.damaged"))) << where();
            const Values stored = StoredValues();
            for (size_t key = 0; key < Watched.size(); ++key)
            {
                if (before)
                {
                    EXPECT_GE(stored[key], (*before)[key]) << Watched[key] << " was lost, " << where();
                }
                EXPECT_LE(stored[key], after[key]) << Watched[key] << " was granted twice, " << where();
            }
            // A sign-in's coins and the day they were taken for are one grant.
            const size_t days = std::ranges::find(Watched, SignInDays) - Watched.begin();
            if (before && (*before)[days] != after[days])
            {
                EXPECT_TRUE(stored == *before || stored == after)
                    << where() << "\n  " << Describe(stored) << "\nlies between\n  " << Describe(*before) << "\nand\n  "
                    << Describe(after);
            }

            driver.Run("wait 3");
            const Values started = StoredValues();
            for (size_t key = 0; key < Watched.size(); ++key)
                EXPECT_LE(started[key], after[key]) << Watched[key] << " was granted again at the start, " << where();
            driver.Run("play 1", Saves::ScriptFile());
        });
    }

    std::vector<std::string> m_Printed;
    std::vector<Values> m_Checkpoints;
    double m_Seconds = 0;
    int m_Kills = 0;
    // Counted from the start, before the first checkpoint, to the end, after the last.
    std::vector<int> m_KillsInStep;
};

using FaultLong = FaultTest;

// A folder that a long session has filled, and its keys.
class DamagedKeyTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Played = std::make_unique<TempFolder>();
        KilledSession session(s_Played->Path(), std::nullopt);
        session.Finish();
        ASSERT_TRUE(session.Succeeded()) << session.Errors();
        StartOn(s_Played->Path(), [](Driver& driver) {
            driver.Run("play 2\nmonkey 60", Saves::ScriptFile());
            driver.Quit();
            driver.Run("get StarNum");
            s_Keys = Store::Keys();
        });
    }

    static void TearDownTestSuite() { s_Played.reset(); }

    enum class Damage
    {
        Garbage,
        WrongKind,
        Extreme,
    };

    // Each `every`th key, damaged in each way, and a level played on it.
    static void DamageKeys(size_t every)
    {
        RandomGenerator dice(29);
        int damaged = 0;
        for (size_t index = 0; index < s_Keys.size(); index += every)
        {
            for (const Damage damage : {Damage::Garbage, Damage::WrongKind, Damage::Extreme})
            {
                const TempFolder folder;
                CopyFolder(s_Played->Path(), folder.Path());
                const std::string& key = s_Keys[index];
                std::string what;
                try
                {
                    StartOn(folder.Path(), [&](Driver& driver) {
                        driver.Run("get StarNum");
                        what = Spoil(key, damage, index % 2 == 0, dice);
                        driver.Run("play 1", Saves::ScriptFile());
                    });
                }
                catch (const DriveError& error)
                {
                    ADD_FAILURE() << key << " " << what << ": " << error.what();
                }
                ++damaged;
            }
        }
        ReportFigure("keys", static_cast<int>(s_Keys.size()));
        ReportFigure("damaged", damaged);
    }

    // Damages the stored value and says how.
    static std::string Spoil(const std::string& key, Damage damage, bool isHigh, RandomGenerator& dice)
    {
        const Store::Kind kind = Store::KindOf(key);
        switch (damage)
        {
        case Damage::Garbage: {
            std::string garbage(dice.Range(1, 40), ' ');
            for (char& letter : garbage)
                letter = static_cast<char>(dice.Range(1, 256));
            Store::SetString(key, garbage);
            return "as garbage";
        }
        case Damage::WrongKind:
            if (kind == Store::Kind::Int)
                Store::SetFloat(key, 2.5f);
            else if (kind == Store::Kind::Float)
                Store::SetString(key, "2.5");
            else
                Store::SetInt(key, 1);
            return "of the wrong kind";
        case Damage::Extreme:
            if (kind == Store::Kind::Int)
                Store::SetInt(key, isHigh ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
            else if (kind == Store::Kind::Float)
                Store::SetFloat(key, isHigh ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max());
            else
                Store::SetString(key, isHigh ? "99999999999999999999999" : "-2147483649");
            return isHigh ? "as a huge number" : "as a huge negative number";
        }
        return {};
    }

    static inline std::unique_ptr<TempFolder> s_Played;
    static inline std::vector<std::string> s_Keys;
};

using DamagedKeyLong = DamagedKeyTest;
} // namespace

TEST_F(FaultTest, AKilledSessionKeepsAllItHadGranted)
{
    Kill(6);
}

TEST_F(DamagedKeyTest, TheGameStartsOverADamagedValue)
{
    DamageKeys(std::max<size_t>(1, s_Keys.size() / 6));
}

// Through `./run soak`.
TEST_F(FaultLong, TwoHundredKillsKeepAllThatWasGranted)
{
    Kill(200);
}

TEST_F(DamagedKeyLong, TheGameStartsOverAnyDamagedValue)
{
    DamageKeys(1);
}
