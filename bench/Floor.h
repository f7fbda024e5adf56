#pragma once

#include "engine/core/Math.h"

#include <SDL_render.h>
#include <vector>

// The least that a frame of the board can cost: SDL alone, drawing one full-screen quad and 216 small ones.
class Floor
{
public:
    Floor(SDL_Renderer* renderer, Vec2Int screen);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    void Draw() const;

private:
    void AddQuad(Vec2 centre, Vec2 size);

    SDL_Renderer* m_Renderer;
    SDL_Texture* m_Texture;
    std::vector<SDL_Vertex> m_Vertices;
};
