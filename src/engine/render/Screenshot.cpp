/*
 * Renders the world into a texture and copies the pixels to memory, where they can be read or
 * saved as a PNG. Take borrows whichever renderer AnyRenderer finds, points it at a texture of the
 * world's screen size and runs an ordinary Draw. The finished shot owns its pixels and no longer
 * depends on the renderer.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Global.h"
#include "engine/core/StartError.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_image.h>

namespace
{
constexpr int BytesPerPixel = 4;

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;
} // namespace

Renderer& Screenshot::AnyRenderer()
{
    // The offscreen window is only made when no renderer exists.
    return Renderer::Current() ? *Renderer::Current() : Global<OffscreenWindow>().GetRenderer();
}

Screenshot Screenshot::Take()
{
    Renderer& renderer = AnyRenderer();
    SDL_Renderer* native = renderer.Native();
    const Vec2Int size = World::Instance().ScreenSize();
    const Handle<SDL_Texture> target(
        SDL_CreateTexture(native, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        &SDL_DestroyTexture);
    if (!target)
        throw StartError(std::string("Cannot take a screenshot: ") + SDL_GetError());

    Screenshot shot;
    shot.m_Size = size;
    shot.m_Pixels.resize(static_cast<size_t>(size.x) * size.y * BytesPerPixel);
    SDL_SetRenderTarget(native, target.get());
    renderer.Draw({0, 0}, size);
    // Reads from the current render target, so it must come after Draw and before the target is
    // set back.
    SDL_RenderReadPixels(native, nullptr, SDL_PIXELFORMAT_RGBA32, shot.m_Pixels.data(), size.x * BytesPerPixel);
    SDL_SetRenderTarget(native, nullptr);
    return shot;
}

bool Screenshot::Save(const std::string& path)
{
    return Take().Write(path);
}

bool Screenshot::Write(const std::string& path) const
{
    // The surface borrows m_Pixels instead of copying them, so it must not outlive this call. SDL
    // asks for a mutable pointer, hence the cast.
    const Handle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_Pixels.data()), m_Size.x, m_Size.y, 8 * BytesPerPixel,
                                           m_Size.x * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Color Screenshot::At(int x, int y) const
{
    // Points outside give the nearest edge pixel: in a 4 by 3 picture (9, 1) becomes (3, 1), index
    // 7, byte 28.
    const int index = std::clamp(y, 0, m_Size.y - 1) * m_Size.x + std::clamp(x, 0, m_Size.x - 1);
    const uint8_t* pixel = &m_Pixels[index * BytesPerPixel];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Color Screenshot::AtCanvas(Vec2 point) const
{
    const Vec2 screen = World::Instance().CanvasToScreen(point);
    // Screen y counts from the bottom but rows from the top: at height 100, y 30 is row 70. At y 0
    // this gives row 100, which At() clamps to 99.
    return At(static_cast<int>(screen.x), static_cast<int>(m_Size.y - screen.y));
}
