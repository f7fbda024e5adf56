/*
 * Draws the canvas into an SDL render target, batch by batch. Draw clears the target, has the
 * Canvas paint a DrawList and hands it to Submit, which sends each batch as indexed triangles.
 * Nothing reaches the window until Present is called. The constructor also registers the renderer
 * as the current one, which textures need in order to be made.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Global.h"
#include "engine/core/StartError.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Canvas.h"

#include <SDL_hints.h>
#include <SDL_render.h>

namespace
{
constexpr SDL_Color Night{0x12, 0x0B, 0x33, 0xFF};

// Follows the renderer's own life, which may span several boots of the game.
Renderer* CurrentRenderer = nullptr;

SDL_BlendMode PremultipliedBlend()
{
    // The colours already contain their alpha, so the source counts in full: result = source +
    // target * (1 - source alpha). White at half alpha is stored as 0.5 and gives 0.5 over black;
    // multiplying by alpha again would give 0.25.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void GrowIndices(std::vector<int>& indices, int quads)
{
    // Continues after the quads that are already there, six indices each; quad 1 adds 4, 5, 6, 6,
    // 7, 4. The list never shrinks, and smaller batches use its beginning.
    for (int quad = static_cast<int>(indices.size()) / 6; quad < quads; ++quad)
        for (const int corner : {0, 1, 2, 2, 3, 0})
            indices.push_back(4 * quad + corner);
}
} // namespace

Renderer::Renderer(SDL_Window* window)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    m_Native = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!m_Native)
        throw StartError(std::string("Cannot draw with OpenGL: ") + SDL_GetError());
    CurrentRenderer = this;
}

Renderer::~Renderer()
{
    // A renderer made later may have taken the place already, and must keep it.
    if (CurrentRenderer == this)
        CurrentRenderer = nullptr;
    SDL_DestroyRenderer(m_Native);
}

Renderer* Renderer::Current()
{
    return CurrentRenderer;
}

Vec2Int Renderer::OutputSize() const
{
    Vec2Int size;
    SDL_GetRendererOutputSize(m_Native, &size.x, &size.y);
    return size;
}

void Renderer::Draw(Vec2Int areaPosition, Vec2Int areaSize)
{
    m_Stats = {};
    SDL_SetRenderDrawColor(m_Native, Night.r, Night.g, Night.b, Night.a);
    SDL_RenderClear(m_Native);
    // The clear comes first, so even an empty area leaves a freshly filled target and zeroed
    // stats.
    if (areaSize.x <= 0 || areaSize.y <= 0)
        return;

    Global<Atlas>().BeginFrame();
    const DrawList& list = Global<Canvas>().Paint(areaSize);
    const SDL_Rect viewport{areaPosition.x, areaPosition.y, areaSize.x, areaSize.y};
    // Moves the origin to the area's top left and clips there, so the list needs to know only the
    // area's size.
    SDL_RenderSetViewport(m_Native, &viewport);
    Submit(list);
    SDL_RenderSetViewport(m_Native, nullptr);
}

void Renderer::Submit(const DrawList& list)
{
    constexpr int Stride = sizeof(DrawList::Corner);
    for (const auto& [material, corners] : list.Batches())
    {
        // Opaque batches overwrite what lies below and spare the blending.
        const SDL_BlendMode blend = material.m_IsOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
        SDL_Texture* texture = material.m_Texture ? material.m_Texture->Native() : nullptr;
        // SDL takes the blend mode from the texture if there is one, otherwise from the renderer's
        // draw state.
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(m_Native, blend);

        const int quads = static_cast<int>(corners.size()) / 4;
        GrowIndices(m_Indices, quads);
        // Needs a batch with at least one corner. The pointers below lead to fields of this first
        // corner, and Stride steps from one corner to the next.
        const DrawList::Corner& first = corners.front();
        SDL_RenderGeometryRaw(m_Native, texture, &first.m_Position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(first.m_Color.data()), Stride, &first.m_Uv.x, Stride,
                              4 * quads, m_Indices.data(), 6 * quads, sizeof(int));
        ++m_Stats.m_DrawCalls;
        m_Stats.m_Quads += quads;
    }
}

void Renderer::Present()
{
    SDL_RenderPresent(m_Native);
}

void Renderer::SetVSync(bool isOn)
{
    SDL_RenderSetVSync(m_Native, isOn);
}
