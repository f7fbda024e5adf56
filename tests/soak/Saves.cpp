/*
 * Puts together the driver lines that give a script its starting player. At joins the date, seed
 * and stock of props from Stocked with the stage and level keys from Progress, then adds what the
 * mode needs. Middle and Late are fixed calls of At, while Early includes a setup script of its
 * own.
 */
#include "soak/Saves.h"

#include "engine/core/Format.h"
#include "engine/core/Paths.h"

#include <algorithm>

namespace
{
// Stages count from 0, so the last is 39.
constexpr int StageCount = 40;
constexpr int RushStage = 2;

std::string Stocked(const std::string& date, int seed)
{
    return Format("options --now {0} --seed {1}\n"
                  "include setup/past_tutorial.play\n"
                  "set AppRateStar text 1\n"
                  "set IsBoostRewarded text 1\n"
                  "set StarNum int 5200\n"
                  "set PropCoinNum int 1240\n"
                  "set PropRollbackNum int 3\n"
                  "set PropHammerNum int 5\n"
                  "set PropBombNum int 2\n"
                  "set PropRocketNum int 2\n"
                  "set PropBoostNum int 3\n",
                  date, seed);
}

// The suffix ends each key, after the stage number where the key holds one: stage 3, level 7 and
// "Hero" set ArcadeLevelIndex_3Hero to 7.
std::string Progress(int stage, int level, const std::string& suffix)
{
    return Format("set UnlockedStageIndex{2} int {0}\n"
                  "set CurrentStageIndex{2} int {0}\n"
                  "set UnlockedLevelIndex{2} int {1}\n"
                  "set ArcadeLevelIndex_{0}{2} int {1}\n",
                  stage, level, suffix);
}
} // namespace

std::string Saves::ScriptFile()
{
    return Paths::Join(Paths::ExecutableFolder(), "test-resources/../play/soak");
}

std::string Saves::At(int stage, int level, Mode mode, const std::string& date, int seed)
{
    std::string script = Stocked(date, seed);
    switch (mode)
    {
    case Mode::Normal: return script + Progress(stage, level, "");
    // Both sets of keys are written: Hero at stage 10 puts Normal at stage 11, level 0. For stage
    // 39 it gives 40, which the minimum still lets through.
    case Mode::Hero:
        // Past the last stage, Normal's frontier lies one beyond the table.
        return script + Progress(std::min(stage + 1, StageCount), 0, "") + Progress(stage, level, "Hero") +
               "set CurrentGameMode text Hero\n";
    // A lower stage is raised to 2, while the level stays as given. The last two lines wait for
    // the button and tap it.
    case Mode::TenRush:
        return script + Progress(std::max(stage, RushStage), level, "") + "until m_RushBtn\ntap m_RushBtn\n";
    }
    return script;
}

std::string Saves::Early(const std::string& date)
{
    return Format("options --now {0}\ninclude setup/early.play\n", date);
}

std::string Saves::Middle(const std::string& date)
{
    return At(StageCount / 2, 24, Mode::Normal, date, 2);
}

std::string Saves::Late(const std::string& date)
{
    return At(StageCount - 1, 47, Mode::Normal, date, 3);
}
