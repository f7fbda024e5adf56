#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

#include <vector>

class DrawList;
struct SDL_Renderer;
struct SDL_Window;

struct DrawStats
{
    int m_DrawCalls = 0;
    int m_Quads = 0;
};

// Draws the world into a window. There is one at a time, and it goes before its window does.
class Renderer : public Owner
{
public:
    // The window needs SDL_WINDOW_OPENGL. Throws StartError if it cannot be drawn in.
    explicit Renderer(SDL_Window* window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Null while there is none.
    static Renderer* Current();

    // The window's size in pixels.
    Vec2Int OutputSize() const;
    // The game area is given in pixels from the top left; what lies beside it is filled with the colour of the night.
    void Draw(Vec2Int areaPosition, Vec2Int areaSize);
    void Present();
    // Whether Present() waits for the display.
    void SetVSync(bool isOn);

    // Of the latest Draw().
    const DrawStats& Stats() const { return m_Stats; }
    SDL_Renderer* Native() const { return m_Native; }

private:
    void Submit(const DrawList& list);

    SDL_Renderer* m_Native = nullptr;
    // Two triangles for each quad of the largest batch so far.
    std::vector<int> m_Indices;
    DrawStats m_Stats;
};
