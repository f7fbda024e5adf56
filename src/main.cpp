/*
 * Starts the game from the command line, runs the window until it ends and shuts down. A
 * StartError becomes a message on stderr and exit code 1.
 */
#include "Moonsum.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/StartError.h"
#include "engine/host/Frame.h"
#include "engine/host/GameWindow.h"
#include "engine/text/Fonts.h"

#include <cstdio>

namespace
{
void Play(LaunchOptions options)
{
    if (options.m_DataFolder.empty())
        options.m_DataFolder = Paths::DefaultDataFolder();
    // The folder must be settled by now, as the log is opened in it next.
    OpenDataFolder(options);
    Log::Open(options.m_DataFolder);
    Random::SeedByChance();

    // Beside the window's opening, which takes long.
    Fonts::Prepare();
    GameWindow window(options.m_Size);
    AudioDevice::Open();
    StartGame(options);
    window.Run();
    ShutDown();
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        LaunchOptions options;
        // If Parse returns false nothing is played, and the exit code is still 0.
        if (options.Parse("moonsum", {argv + 1, argv + argc}))
            Play(options);
        return 0;
    }
    catch (const StartError& error)
    {
        std::fprintf(stderr, "moonsum: %s\n", error.what());
        return 1;
    }
}
