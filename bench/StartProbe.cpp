/*
 * Measures how long a program takes from its launch to its first frame, and its peak memory.
 * Measure runs in the parent: it notes the time, starts the benchmark program again with the probe
 * flag and waits for it to exit. The child goes through Run to the bare window or the game, draws
 * its frames and prints a clock reading and its peak in megabytes. The parent reads these from a
 * scratch file and subtracts its own start time.
 */
#include "StartProbe.h"

#include "Moonsum.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/host/Frame.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/text/Fonts.h"

#include <SDL.h>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr Vec2Int Screen{540, 960};
constexpr float FrameSeconds = 1.0f / 60;
// Memory is read once the first scene has settled.
constexpr int SettlingFrames = 180;

double MonotonicMilliseconds()
{
    timespec now{};
    // This clock is shared by all processes of the machine, so a reading from the child can be set
    // against one from the parent.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Reading a pixel back waits until the frame has really been drawn.
void Finish(SDL_Renderer* renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_Color pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

void Report(double firstFrame)
{
    // Measure scans exactly these two numbers, so the order and the blank between them must match
    // on both sides.
    std::printf("%.3f %.3f\n", firstFrame, PeakMegabytes());
}

int RunBareWindow()
{
    // The override priority makes this hint win over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, Screen.x, Screen.y, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // A nonzero exit code is what makes Measure throw in the parent.
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    Finish(renderer);
    // Read after Finish, so the frame has been drawn and presented by then.
    const double firstFrame = MonotonicMilliseconds();
    for (int frame = 0; frame < SettlingFrames; ++frame)
    {
        SDL_RenderClear(renderer);
        Finish(renderer);
    }
    Report(firstFrame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int RunGame(const std::string& dataFolder)
{
    LaunchOptions options;
    options.m_DataFolder = dataFolder;
    options.m_Settings = {"time.servers=device:clock"};
    // Comes before the Store calls below, which set up the player's state for StartGame.
    OpenDataFolder(options);
    // A player who has been through the privacy notice and the tutorial.
    Store::SetInt("zorv_privacy_policy_shown", 1);
    Store::SetString("FirstGuideOver", "1");

    // As the game does.
    Fonts::Prepare();
    OffscreenWindow window(Screen);
    World::Instance().SetScreenSize(Screen);
    Renderer& renderer = window.GetRenderer();
    AudioDevice::Open();
    StartGame(options);

    const auto frame = [&] {
        RunFrame(FrameSeconds);
        renderer.Draw({0, 0}, Screen);
        Finish(renderer.Native());
    };
    // The frame that first shows the home screen is the one in which the scene changes.
    do
        frame();
    while (World::Instance().SceneName() == "Boot");
    const double firstFrame = MonotonicMilliseconds();
    // At 60 frames a second these 180 frames are three seconds of game time.
    for (int i = 0; i < SettlingFrames; ++i)
        frame();
    Report(firstFrame);
    ShutDown();
    return 0;
}
} // namespace

int StartProbe::Run(std::string_view kind, const std::string& dataFolder)
{
    // Any kind other than "bare" runs the game.
    return kind == "bare" ? RunBareWindow() : RunGame(dataFolder);
}

StartProbe::Result StartProbe::Measure(Kind kind)
{
    char folderTemplate[] = "/tmp/moonsum-start-XXXXXX";
    // mkdtemp fills in the X's in the array itself, which must therefore be writable.
    const std::string folder = mkdtemp(folderTemplate) ? folderTemplate : throw std::runtime_error("no scratch folder");
    const std::string output = Paths::Join(folder, "probe.txt");

    const std::string program = Paths::Join(Paths::ExecutableFolder(), "moonsum-bench");
    const std::string kindName = kind == Kind::BareWindow ? "bare" : "game";
    const std::string dataFolder = Paths::Join(folder, "data");
    // The argument list points into these strings, so they must stay alive and unchanged until the
    // child has been spawned.
    std::vector<std::string> words = {program, std::string(Flag), kindName, dataFolder};
    std::vector<char*> arguments;
    arguments.reserve(words.size());
    for (std::string& word : words)
        arguments.push_back(word.data());
    // posix_spawn finds the end of the arguments by this null.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output goes to the file rather than into the benchmark's own report.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // Taken before the spawn, so that creating the process and loading the program count as well.
    const double started = MonotonicMilliseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A child that could not be started, was killed by a signal or returned nonzero counts as
    // failed. The scratch folder is removed here too, since the throw skips the removal below.
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        Files::Remove(folder);
        throw std::runtime_error("the " + kindName + " probe failed");
    }

    Result result;
    double firstFrame = 0;
    const std::string printed = Files::Read(output).value_or("");
    Files::Remove(folder);
    // Anything but two numbers is an error, including a file that could not be read, which gives
    // an empty string.
    if (std::sscanf(printed.c_str(), "%lf %lf", &firstFrame, &result.m_PeakMegabytes) != 2)
        throw std::runtime_error("the " + kindName + " probe printed nothing");
    // Both are readings of the same clock: 5420.5 in the child and 5000 here make 420.5 ms.
    result.m_MillisecondsToFirstFrame = firstFrame - started;
    return result;
}
