#pragma once

#include <string>

// Saved players for the long runs, as driver lines that go at the top of a script.
namespace Saves
{
enum class Mode
{
    Normal,
    Hero,
    TenRush,
};

// The folder that `include` lines of these scripts are read from.
std::string ScriptFile();

// A player who has reached `level` (from 0) of `stage` in the mode, well stocked, on `date` (local, such as
// 2025-03-10T14:30:00). Hero lies a stage behind Normal. A ten rush needs sixty levels behind it, so its players stand
// at stage 2 or later, on a morning of the season, and have just entered it from home.
std::string At(int stage, int level, Mode mode, const std::string& date, int seed);

// Players for the monkey: one fresh from the tutorial, one halfway through the stages, and one at the last.
std::string Early(const std::string& date);
std::string Middle(const std::string& date);
std::string Late(const std::string& date);
} // namespace Saves
