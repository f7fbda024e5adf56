#pragma once

#include "engine/host/GameArea.h"

#include <memory>
#include <optional>

class Renderer;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

// The desktop window and the main loop. It turns the mouse into the one touch, and the window's states into a phone's
// focus and pause.
class GameWindow
{
public:
    // Throws StartError if there is no display to open it on.
    explicit GameWindow(std::optional<Vec2Int> size);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Runs frames until the window is closed or the game quits.
    void Run();

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetMinimised(bool isMinimised);
    void FitGameArea();
    Vec2 ToScreen(int x, int y) const;
    void Draw();

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<Renderer> m_Renderer;
    GameArea m_Area;
    // More than 1 on a HiDPI display.
    float m_PixelsPerPoint = 1;
    bool m_IsMinimised = false;
    bool m_HasVSync = false;
};
