/*
 * Draws a board's worth of quads with SDL alone, as a baseline for the game's frames. The
 * constructor builds the texture and all vertices once, so that Draw only clears and submits them
 * in one call.
 */
#include "Floor.h"

namespace
{
constexpr int TextureSide = 64;
constexpr int Columns = 9;
constexpr int Rows = 12;
// In pixels: what a cell and its digit cover at 540 x 960.
constexpr float Pitch = 58;
constexpr Vec2 CellSize{56, 56};
constexpr Vec2 DigitSize{22, 30};
} // namespace

Floor::Floor(SDL_Renderer* renderer, Vec2Int screen)
    : m_Renderer(renderer),
      m_Texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TextureSide, TextureSide))
{
    // The alpha of 0xC0 is partly transparent, so each quad has to be blended with what lies under
    // it.
    const std::vector<SDL_Color> pixels(TextureSide * TextureSide, {0x43, 0x23, 0x8C, 0xC0});
    SDL_UpdateTexture(m_Texture, nullptr, pixels.data(), TextureSide * sizeof(SDL_Color));
    SDL_SetTextureScaleMode(m_Texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_BLEND);

    const Vec2 size{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    AddQuad(size / 2, size);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
        {
            // On 540 x 960 the first cell is centred at 270 - 4 * 58 = 38 and 480 - 5.5 * 58 =
            // 161.
            const Vec2 centre = size / 2 + Vec2{column - (Columns - 1) / 2.0f, row - (Rows - 1) / 2.0f} * Pitch;
            AddQuad(centre, CellSize);
            AddQuad(centre, DigitSize);
        }
}

Floor::~Floor()
{
    // The renderer is only borrowed and must outlive this object.
    SDL_DestroyTexture(m_Texture);
}

void Floor::Draw() const
{
    SDL_RenderClear(m_Renderer);
    SDL_RenderGeometry(m_Renderer, m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), nullptr, 0);
}

void Floor::AddQuad(Vec2 centre, Vec2 size)
{
    // Two triangles without an index list, so six vertices a quad.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}})
    {
        const Vec2 position = centre + size * corner - size / 2;
        m_Vertices.push_back({{position.x, position.y}, {0xFF, 0xFF, 0xFF, 0xFF}, {corner.x, corner.y}});
    }
}
