#pragma once

// What the game asks of the program around it. The window's loop follows it; without a window it has no effect.
struct Application
{
    static Application& Instance();

    int m_TargetFrameRate = 60;
    bool m_WaitsForVSync = false;
    bool m_WantsToQuit = false;
};
