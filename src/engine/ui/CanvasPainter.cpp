/*
 * Carries quads from a graphic's local units to clipped screen pixels in a draw list. Begin sets
 * the mapping for the frame, and Paint sets the state of one graphic before calling its Draw,
 * which comes back through the drawing methods. Each of these projects the quads into m_Quads,
 * maps them to an atlas page if they show a sprite, and emits them. m_Spare is scratch space
 * shared by all these steps, so none may expect it to survive the next.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Global.h"
#include "engine/render/Atlas.h"
#include "engine/render/Clipping.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/QuadEffect.h"

namespace
{
// An opaque picture that covers this much of the screen is worth a batch of its own.
constexpr float LargeShare = 0.25f;

// Screen pixels for a unit of the sprite's own size, where it is stretched least: in the corners, if it is sliced.
float Density(std::span<const Quad> quads, Vec2 spriteSize)
{
    // Each quad counts by the more stretched of the two sides that meet at corner 1, and the least
    // of the quads wins. A side spanning half of a 100-unit sprite over 100 pixels gives 2. Sides
    // without texture extent are skipped, which also avoids dividing by zero; if none is left, the
    // result is infinity.
    float least = std::numeric_limits<float>::infinity();
    for (const Quad& quad : quads)
    {
        float most = 0;
        for (const Vertex& neighbour : {quad[0], quad[2]})
            if (const float units = ((neighbour.m_Uv - quad[1].m_Uv) * spriteSize).Length(); units > 0)
                most = std::max(most, Distance(neighbour.m_Position, quad[1].m_Position) / units);
        if (most > 0)
            least = std::min(least, most);
    }
    return least;
}

bool IsLargeAndSolid(std::span<const Quad> quads, float screenPixels)
{
    // Sizes are those of bounding boxes. On a 1920 by 1080 screen the quads must add up to 518400
    // pixels.
    float pixels = 0;
    for (const Quad& quad : quads)
    {
        if (std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.m_Color.a < 1; }))
            return false;
        const Vec2 size = Clipping::Bounds(quad).Size();
        pixels += size.x * size.y;
    }
    return pixels >= LargeShare * screenPixels;
}

bool IsVisible(const Quad& quad, const Rect& clip)
{
    // A corner that is not a number makes the sum none either.
    const Vec2 sum = quad[0].m_Position + quad[1].m_Position + quad[2].m_Position + quad[3].m_Position;
    return std::isfinite(sum.x + sum.y) && Clipping::Bounds(quad).Overlaps(clip) &&
           std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.m_Color.a > 0; });
}
} // namespace

void CanvasPainter::Begin(const Rect& canvas, Vec2Int pixels)
{
    // Canvas y runs up and screen y down, hence the minus. For a canvas from (-960, -540) to (960,
    // 540) on 1920 by 1080 pixels, the top left corner (-960, 540) lands on (0, 0). The canvas
    // must not be empty, as its size divides.
    const Vec2 scale{pixels.x / canvas.Size().x, -pixels.y / canvas.Size().y};
    m_CanvasToScreen = Affine::Of(-Vec2{canvas.min.x, canvas.max.y} * scale, 0, scale);
    m_ScreenPixels = static_cast<float>(pixels.x * pixels.y);
    m_List.Begin(pixels);
}

void CanvasPainter::Paint(Graphic& graphic, const Placement& placement)
{
    m_Placement = placement;
    m_ToScreen = m_CanvasToScreen * placement.m_ToCanvas;
    m_ScreenClip = m_CanvasToScreen.Bounds(placement.m_Clip);
    m_Effect = graphic.Effect();
    graphic.Draw(*this);
}

float CanvasPainter::PixelsPerUnit() const
{
    return std::max(m_ToScreen.xAxis.Length(), m_ToScreen.yAxis.Length());
}

void CanvasPainter::FillRect(const Rect& rect, Color color)
{
    DrawSprite({}, rect, color, {}, Blend::Normal);
}

void CanvasPainter::DrawSprite(Sprite sprite, const Rect& rect, Color color, const Affine& transform, Blend blend)
{
    Quad quad = MakeQuad(rect, color);
    for (Vertex& vertex : quad)
        vertex.m_Position = transform * vertex.m_Position;
    DrawSpriteQuads(sprite, {&quad, 1}, blend);
}

void CanvasPainter::DrawSpriteQuads(Sprite sprite, std::span<const Quad> quads, Blend blend)
{
    if (!Project(quads))
        return;
    DrawList::Material material;
    // Judged on the projected quads, before MapToAtlas cuts and replaces them.
    material.m_IsOpaque = blend == Blend::Normal && (!sprite || sprite.Data()->m_Record.m_IsOpaque) &&
                          IsLargeAndSolid(m_Quads, m_ScreenPixels);
    material.m_Texture = sprite ? MapToAtlas(sprite) : nullptr;
    Emit(material, blend);
}

void CanvasPainter::DrawQuads(const Texture& texture, std::span<const Quad> quads, Blend blend)
{
    if (texture.Native() && Project(quads))
        Emit({&texture}, blend);
}

// False if nothing of them can be seen.
bool CanvasPainter::Project(std::span<const Quad> quads)
{
    if (m_Effect)
    {
        m_Spare.clear();
        for (const Quad& quad : quads)
            m_Effect->Rewrite(quad, m_Spare);
        // The span now views m_Spare, so the loop below may write only to m_Quads.
        quads = m_Spare;
    }

    m_Quads.clear();
    for (Quad quad : quads)
    {
        for (Vertex& vertex : quad)
        {
            vertex.m_Position = m_ToScreen * vertex.m_Position;
            vertex.m_Color.a *= m_Placement.m_Alpha;
        }
        if (IsVisible(quad, m_ScreenClip))
            m_Quads.push_back(quad);
    }
    return !m_Quads.empty();
}

// Gives the page that their texture coordinates then refer to.
const Texture* CanvasPainter::MapToAtlas(Sprite sprite)
{
    // The density needs the sprite's own texture coordinates, so it is taken before they are
    // rewritten.
    const Atlas::Region region = Global<Atlas>().Place(sprite, Density(m_Quads, sprite.Size()));
    m_Spare.clear();
    // This cuts by texture coordinate, not position, and must precede the remapping because m_Used
    // is in the sprite's coordinates. With scale 0.25 and offset 0.5, a coordinate of 1 then
    // becomes 0.75.
    for (const Quad& quad : m_Quads)
        Clipping::ToRect(quad, region.m_Used, m_Spare, &Vertex::m_Uv);
    for (Quad& quad : m_Spare)
        for (Vertex& vertex : quad)
            vertex.m_Uv = vertex.m_Uv * region.m_UvScale + region.m_UvOffset;
    m_Quads.assign(m_Spare.begin(), m_Spare.end());
    return region.m_Texture;
}

void CanvasPainter::Emit(DrawList::Material material, Blend blend)
{
    // Project dropped only the quads wholly outside the clip; those that cross its edge are cut
    // here.
    m_Spare.clear();
    for (const Quad& quad : m_Quads)
        Clipping::ToRect(quad, m_ScreenClip, m_Spare);
    m_List.Add(material, m_Spare, blend);
}
