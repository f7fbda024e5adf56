#pragma once

#include "drive/Command.h"
#include "engine/core/DateTime.h"
#include "engine/host/LaunchOptions.h"
#include "puzzle/model/CellPos.h"
#include "support/TempFolder.h"

#include <functional>

class Node;

// Plays the whole game without a display, on a virtual clock, through real pointer events. The game boots at the first
// command that needs it. docs/testing.md lists the commands; anything that goes wrong throws DriveError.
class Driver
{
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    // What `get` and `state` print goes to `print`, a line at a time.
    explicit Driver(std::function<void(const std::string&)> print = nullptr);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Takes the game's options, --seed and --now. False if they only asked for the help or the version.
    bool Configure(const std::vector<std::string>& arguments, std::string* scriptFile = nullptr);
    void RunFile(const std::string& file);
    void Run(std::string_view script, const std::string& file = "script");
    // Closes the game as a player would.
    void Quit();

    // What commands are made of.

    void Boot();
    void RunFrames(int count);
    void Wait(float seconds);
    // False if the condition still does not hold after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    void TapAt(Vec2 point);
    void Tap(const Node& node);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // Scrolls the board with the wheel until the cell is in view, and gives the screen point to tap. Nothing if the
    // cell has no view, is covered, or stays out of sight because the board will not scroll.
    std::optional<Vec2> ReachCell(CellPos pos);
    void TapCell(CellPos pos);

private:
    struct Verb;

    // How far the game must have come before a command can run.
    enum class Stage
    {
        Closed,
        Opened,
        Running,
    };

    static const Verb& VerbOf(const Command& command);

    void Execute(const Command& command);
    void Open();
    // For a layout that is shown in place of the game, unless that is running.
    void PrepareToShow();
    static void FailOnContentErrors();

    void DoOptions(const Command& command);
    void DoInclude(const Command& command);
    void DoShow(const Command& command);
    void DoOpen(const Command& command);
    void DoRestart(const Command& command);
    void DoKill(const Command& command);
    void DoWait(const Command& command);
    void DoSkip(const Command& command);
    void DoUntil(const Command& command);
    void DoSet(const Command& command);
    void DoGet(const Command& command);
    void DoExpect(const Command& command);
    void DoSee(const Command& command);
    void DoAbsent(const Command& command);
    void DoState(const Command& command);
    void DoShot(const Command& command);

    void DoTap(const Command& command);
    void DoReveal(const Command& command);
    void DoDown(const Command& command);
    void DoMove(const Command& command);
    void DoUp(const Command& command);
    void DoDrag(const Command& command);
    void DoType(const Command& command);
    void DoFocus(const Command& command);
    void DoMonkey(const Command& command);

    void DoCell(const Command& command);
    void DoBoard(const Command& command);
    void DoDeal(const Command& command);
    void DoPlay(const Command& command);
    void DoWin(const Command& command);

    std::function<void(const std::string&)> m_Print;
    TempFolder m_Scratch;
    LaunchOptions m_Options;
    uint64_t m_Seed = 1;
    DateTime m_Now;
    Stage m_Stage = Stage::Closed;
    // The script being run.
    std::string m_File;
};
