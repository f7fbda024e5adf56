/*
 * Owns one SDL texture and keeps track of whether the renderer it belongs to still lives. Without
 * a current renderer, or if SDL refuses, it stays empty, and Upload does nothing.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL_render.h>

namespace
{
constexpr int BytesPerPixel = 4;
constexpr int RowsPerStrip = 32;
} // namespace

Texture::Texture(Vec2Int size, Start start) : m_Size(size)
{
    const Renderer* renderer = Renderer::Current();
    if (renderer)
        m_Native =
            SDL_CreateTexture(renderer->Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!m_Native)
    {
        Log::Error(std::string("Cannot make a texture: ") + (renderer ? SDL_GetError() : "there is no renderer"));
        return;
    }
    // Native() gives null until this is set, so it must come before the uploads below.
    m_RendererLife = renderer->Life();
    SDL_SetTextureScaleMode(m_Native, SDL_ScaleModeLinear);
    if (start == Start::Undefined)
        return;

    // Clears in strips to keep the buffer small: 100 rows take uploads of 32, 32, 32 and 4.
    const std::vector<uint8_t> strip(static_cast<size_t>(size.x) * RowsPerStrip * BytesPerPixel);
    for (int y = 0; y < size.y; y += RowsPerStrip)
        Upload({0, y}, {size.x, std::min(RowsPerStrip, size.y - y)}, strip);
}

Texture::~Texture()
{
    // SDL destroys a renderer's textures along with it, so afterwards there is nothing left to
    // free.
    if (Native())
        SDL_DestroyTexture(m_Native);
}

void Texture::Upload(Vec2Int position, Vec2Int size, std::span<const uint8_t> pixels)
{
    const SDL_Rect target{position.x, position.y, size.x, size.y};
    // Rows must be packed without gaps. Too few pixels are ignored; surplus ones, as in the last
    // strip of a clear, do no harm.
    if (Native() && std::ssize(pixels) >= size.x * size.y * BytesPerPixel)
        SDL_UpdateTexture(m_Native, &target, pixels.data(), size.x * BytesPerPixel);
}
