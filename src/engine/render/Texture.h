#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

struct SDL_Texture;

// Pixels on the graphics card: four bytes each, red first, alpha premultiplied, rows from the top. It can only be
// made while a renderer exists, which is the case inside Graphic::Draw.
class Texture
{
public:
    enum class Start
    {
        Clear,
        // For a user that uploads every pixel that it will draw.
        Undefined,
    };

    explicit Texture(Vec2Int size, Start start = Start::Clear);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Vec2Int Size() const { return m_Size; }
    void Upload(Vec2Int position, Vec2Int size, std::span<const uint8_t> pixels);
    // Null once its renderer is gone.
    SDL_Texture* Native() const { return m_RendererLife.IsAlive() ? m_Native : nullptr; }

private:
    Vec2Int m_Size;
    SDL_Texture* m_Native = nullptr;
    LifeToken m_RendererLife;
};
