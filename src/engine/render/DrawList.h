#pragma once

#include "engine/render/Painter.h"

#include <vector>

// A frame's quads, gathered into as few batches as give the same picture: a quad joins an earlier batch of its
// texture unless something drawn since lies under it. Its memory is kept from frame to frame.
class DrawList
{
public:
    struct Material
    {
        // Null for plain colour.
        const Texture* m_Texture = nullptr;
        // Drawn without blending, which saves much when a large picture is drawn by the processor.
        bool m_IsOpaque = false;

        bool operator==(const Material&) const = default;
    };

    struct Corner
    {
        // In pixels from the top left.
        Vec2 m_Position;
        Vec2 m_Uv;
        // Premultiplied; additive quads have no alpha, and so share their batch with the others.
        std::array<uint8_t, 4> m_Color;
    };

    struct Batch
    {
        Material m_Material;
        // Four for each quad.
        std::vector<Corner> m_Corners;
    };

    void Begin(Vec2Int pixels);
    // The quads are in pixels from the top left, and do not reach over the edges.
    void Add(Material material, std::span<const Quad> quads, Blend blend);
    std::span<const Batch> Batches() const { return std::span(m_Batches).first(m_BatchCount); }

private:
    static constexpr int GridColumns = 64;
    static constexpr int GridRows = 128;

    size_t Claim(Material material, const Rect& bounds);
    size_t FindBatch(Material material, size_t first);

    std::vector<Batch> m_Batches;
    size_t m_BatchCount = 0;
    // The latest batch that draws in each cell of a grid over the screen.
    std::array<std::array<uint16_t, GridColumns>, GridRows> m_Latest{};
    Vec2 m_CellsPerPixel;
};
