#pragma once

#include "engine/render/Renderer.h"

#include <memory>

// A window that needs no display, with its renderer. Throws StartError if OpenGL cannot be had.
class OffscreenWindow
{
public:
    // Screenshots are drawn into textures, and need no more than the least.
    explicit OffscreenWindow(Vec2Int size = {1, 1});

    Renderer& GetRenderer() { return m_Renderer; }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    Renderer m_Renderer;
};
