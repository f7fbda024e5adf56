/*
 * Gathers a frame's quads into batches without changing what covers what. Add() takes the bounds
 * of its quads, Claim() reads from a coarse grid the earliest batch they may join, and FindBatch()
 * finds or opens one from there on. Begin() must start each frame, as it resets the grid and the
 * batch count.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Clipping.h"

namespace
{
uint8_t ToByte(float channel)
{
    // Never negative, so adding a half rounds.
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

std::array<uint8_t, 4> Premultiply(Color color, Blend blend)
{
    // With premultiplied blending, an alpha of 0 keeps all of what lies below, so the colour is
    // simply added to it.
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::Add ? 0 : alpha)};
}

// The first and last of the cells that a stretch reaches into.
std::pair<int, int> CellSpan(float from, float to, int count)
{
    // A screen 1280 wide has cells of 20 pixels, so a stretch from 30 to 70 covers cells 1 to 3.
    // The right edge would give 64 and is clamped to 63.
    const int first = std::clamp(static_cast<int>(from), 0, count - 1);
    return {first, std::clamp(static_cast<int>(to), first, count - 1)};
}
} // namespace

void DrawList::Begin(Vec2Int pixels)
{
    m_BatchCount = 0;
    m_Latest = {};
    m_CellsPerPixel = {static_cast<float>(GridColumns) / pixels.x, static_cast<float>(GridRows) / pixels.y};
}

void DrawList::Add(Material material, std::span<const Quad> quads, Blend blend)
{
    if (quads.empty())
        return;
    // One rectangle stands for all the quads. Gaps in it count as covered, which may cost an extra
    // batch but never the order.
    Rect bounds = Clipping::Bounds(quads[0]);
    for (const Quad& quad : quads.subspan(1))
        bounds = bounds.Union(Clipping::Bounds(quad));

    std::vector<Corner>& corners = m_Batches[Claim(material, bounds)].m_Corners;
    for (const Quad& quad : quads)
        for (const Vertex& vertex : quad)
            corners.push_back({vertex.m_Position, vertex.m_Uv, Premultiply(vertex.m_Color, blend)});
}

size_t DrawList::Claim(Material material, const Rect& bounds)
{
    const Rect cells{bounds.min * m_CellsPerPixel, bounds.max * m_CellsPerPixel};
    const auto [left, right] = CellSpan(cells.min.x, cells.max.x, GridColumns);
    const auto [top, bottom] = CellSpan(cells.min.y, cells.max.y, GridRows);

    // If batch 1 was the last to draw in these cells, a quad of batch 0's material must not join
    // batch 0, or it would slip underneath. The search therefore starts at 1.
    uint16_t below = 0;
    for (int row = top; row <= bottom; ++row)
        below = std::max(below, *std::max_element(&m_Latest[row][left], &m_Latest[row][right] + 1));
    const size_t batch = FindBatch(material, below);
    for (int row = top; row <= bottom; ++row)
        std::fill(&m_Latest[row][left], &m_Latest[row][right] + 1, static_cast<uint16_t>(batch));
    return batch;
}

size_t DrawList::FindBatch(Material material, size_t first)
{
    for (size_t index = first; index < m_BatchCount; ++index)
        if (m_Batches[index].m_Material == material)
            return index;

    // Batches past the count are left from earlier frames and are reused with their memory.
    if (m_BatchCount == m_Batches.size())
        m_Batches.emplace_back();
    m_Batches[m_BatchCount].m_Material = material;
    m_Batches[m_BatchCount].m_Corners.clear();
    return m_BatchCount++;
}
