#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#include <SDL_render.h>

namespace
{
constexpr int BytesPerPixel = 4;
}

Texture::Texture(Vec2Int size) : m_Size(size)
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
    m_RendererLife = renderer->Life();
    SDL_SetTextureScaleMode(m_Native, SDL_ScaleModeLinear);
    Upload({0, 0}, size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * BytesPerPixel));
}

Texture::~Texture()
{
    if (Native())
        SDL_DestroyTexture(m_Native);
}

void Texture::Upload(Vec2Int position, Vec2Int size, std::span<const uint8_t> pixels)
{
    const SDL_Rect target{position.x, position.y, size.x, size.y};
    if (Native() && std::ssize(pixels) >= size.x * size.y * BytesPerPixel)
        SDL_UpdateTexture(m_Native, &target, pixels.data(), size.x * BytesPerPixel);
}
