#pragma once

#include <string>

// A start of a program of its own, timed from before it was started to its first frame drawn, and its memory at its
// height once it has run for a while. The benchmark program starts itself as the probe.
namespace StartProbe
{
// The first argument that makes the benchmark program a probe.
inline constexpr std::string_view Flag = "--start-probe";

enum class Kind
{
    // SDL alone: a window that is cleared and shown.
    BareWindow,
    // The game, for a player who has been through the tutorial, up to its home screen.
    Game,
};

struct Result
{
    // To the first frame that the first scene draws: for the game its boot scene.
    double m_MillisecondsToFirstScene = 0;
    // To the first frame of the home screen; for SDL alone the same as the first.
    double m_MillisecondsToFirstFrame = 0;
    double m_PeakMegabytes = 0;
};

// Starts a probe in a process of its own and waits for it. Throws std::runtime_error if it fails.
Result Measure(Kind kind);

// In the probe's process: runs it, printing what the parent reads. The exit code.
int Run(std::string_view kind, const std::string& dataFolder);
} // namespace StartProbe
