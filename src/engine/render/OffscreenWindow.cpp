/*
 * Opens an SDL window on the offscreen video driver and ties the video subsystem's life to it.
 */
#include "engine/render/OffscreenWindow.h"

#include "engine/core/StartError.h"

#include <SDL.h>

namespace
{
SDL_Window* Open(Vec2Int size)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver is chosen during SDL_InitSubSystem, so the override is needed no longer.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    SDL_Window* window = hasVideo ? SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL) : nullptr;
    if (!window)
        throw StartError(std::string("Cannot draw out of sight: ") + SDL_GetError());
    return window;
}

void Close(SDL_Window* window)
{
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
} // namespace

// Members die in reverse order, so the renderer goes before Close destroys its window.
OffscreenWindow::OffscreenWindow(Vec2Int size) : m_Window(Open(size), &Close), m_Renderer(m_Window.get()) {}
