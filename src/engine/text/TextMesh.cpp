/*
 * Turns a laid-out text into textured quads from the glyph atlas and draws them page by page.
 * FitToScreen settles the pixel density and the offset of the pixel grid; Draw rebuilds the quads
 * only if the resulting look or the atlas's edition differs from the last build. Build goes
 * through the layers from back to front, and the methods below it place pictures on the grid with
 * ToGrid, while AddQuad returns to the layout's units with FromGrid. Quads lie in drawing order,
 * and each batch counts how many in a row share a page.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/scene/World.h"

namespace
{
// Sizes of pictures, in pixels. Larger text is stretched.
constexpr float LargestPicture = 320;
// Rounding to this step lets nearly equal sizes share a picture.
constexpr float SizeStep = 0.25f;
// Small letters come in several versions, a fraction of a pixel apart, so that they are evenly spaced.
constexpr float LargestShiftedPicture = 40;
constexpr float ShiftsPerPixel = 3;

// While its scale changes, a text keeps its pictures until they are stretched or squeezed by more than this.
constexpr float MostStretch = 1.2f;
constexpr float MostSqueeze = 0.6f;
constexpr float LeastDensity = 0.125f;
constexpr float DensitiesPerDoubling = 2;

// In ems.
constexpr float UnderlineDepth = 0.17f;
constexpr float UnderlineThickness = 0.08f;

float RoundTo(float value, float step)
{
    return std::round(value / step) * step;
}

// Rounds up to the next half power of two, so that a changing scale asks for few different sizes:
// 1.1 gives 2^0.5, about 1.41. The density must be above zero.
float CoarseDensity(float density)
{
    return std::exp2(std::ceil(std::log2(density) * DensitiesPerDoubling) / DensitiesPerDoubling);
}

// Only a transform without rotation, skew, mirroring or uneven scale keeps the text's grid
// parallel to the screen's pixels.
bool IsUprightAndEven(const Affine& transform)
{
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x == transform.yAxis.y &&
           transform.xAxis.x > 0;
}
} // namespace

void TextMesh::Draw(Painter& painter, const TextLayout& layout, const TextEffects& effects, Color color, float shrink)
{
    Look look{effects, color};
    FitToScreen(painter, look);
    // Only the look and the edition are compared; a new layout or shrink does not by itself cause
    // a rebuild here.
    if (const LifeToken& edition = Global<GlyphAtlas>().Edition(); m_Edition != edition || m_Look != look)
    {
        m_Edition = edition;
        m_Look = look;
        Build(layout, shrink);
    }

    size_t first = 0;
    for (const Batch& batch : m_Batches)
    {
        painter.DrawQuads(*batch.m_Page, std::span(m_Quads).subspan(first, batch.m_QuadCount));
        first += batch.m_QuadCount;
    }
}

// A text that moves is not aligned to pixels anew, or it would jitter against whatever it stands on.
void TextMesh::FitToScreen(const Painter& painter, Look& look)
{
    // The lower bound keeps the density fit for the logarithm and the divisions that follow.
    const float density = std::max(painter.PixelsPerUnit(), LeastDensity);
    const Vec2 origin = World::Instance().CanvasToScreen(painter.ToCanvas().origin);
    // Movement and scaling count only if the text was drawn in the frame before; otherwise it is
    // aligned afresh.
    const bool followsOn = m_LastFrame >= 0 && m_LastFrame == Clock::FrameCount() - 1;
    const bool isScaling = followsOn && density != m_LastDensity;
    const bool isMoving = followsOn && origin != m_LastOrigin;
    m_LastFrame = Clock::FrameCount();
    m_LastDensity = density;
    m_LastOrigin = origin;

    if (isScaling)
    {
        // m_Look still holds the last build. Pictures made for a density of 2 are kept at 2.2 (a
        // stretch of 1.1), but at 2.5 (1.25) are replaced by those for about 2.83. Once the scale
        // rests, the exact density is used again.
        const float stretch = density / m_Look.m_Density;
        look.m_Density = stretch >= MostSqueeze && stretch <= MostStretch ? m_Look.m_Density : CoarseDensity(density);
    }
    else
    {
        look.m_Density = density;
    }

    if (isScaling || isMoving)
        look.m_GridOffset = m_Look.m_GridOffset;
    else if (IsUprightAndEven(painter.ToCanvas()))
        look.m_GridOffset = origin - Vec2{std::floor(origin.x), std::floor(origin.y)};
}

void TextMesh::Build(const TextLayout& layout, float shrink)
{
    m_Quads.clear();
    m_Batches.clear();
    // A layer is finished for all glyphs before the next begins, so one letter's shadow or outline
    // does not cover its neighbour's face.
    const auto addLayer = [&](const Layer& layer) {
        for (const TextLayout::Glyph& glyph : layout.m_Glyphs)
            AddGlyph(layout, glyph, layer);
        AddUnderlines(layout, layer);
    };

    const TextEffects& effects = m_Look.m_Effects;
    const float outline = effects.m_Outline * shrink;
    if (effects.m_Shadow != Vec2())
        addLayer({effects.m_Shadow * shrink, outline, effects.m_ShadowColor.value_or(effects.m_OutlineColor)});
    if (outline > 0)
        addLayer({{}, outline, effects.m_OutlineColor});
    // The face comes last and has no colour of its own, which leaves the choice to AddQuad.
    addLayer({});
}

void TextMesh::AddGlyph(const TextLayout& layout, const TextLayout::Glyph& glyph, const Layer& layer)
{
    const float pixelSize = glyph.m_Size * m_Look.m_Density;
    // A glyph of 480 pixels gets a picture of 320 that is stretched by 1.5. Its outline is divided
    // by the same factor, so that it comes out at the right width.
    const float stretch = std::max(1.0f, pixelSize / LargestPicture);
    const Vec2 exact = ToGrid(glyph.m_Origin);
    // Small letters snap to thirds of a pixel: 7.4 becomes 7.33, drawn at pixel 7 with the picture
    // shifted by one third. Larger ones snap to whole pixels and have no shift.
    const float x = RoundTo(exact.x, pixelSize <= LargestShiftedPicture ? 1 / ShiftsPerPixel : 1);
    const float shifts = std::round((x - std::floor(x)) * ShiftsPerPixel);
    const Vec2 origin = Vec2{std::floor(x), std::round(exact.y)} + layer.m_Offset * m_Look.m_Density;

    GlyphAtlas::Entry entry = Global<GlyphAtlas>().Glyph(
        glyph.m_Font, glyph.m_Index,
        {RoundTo(pixelSize / stretch, SizeStep), RoundTo(layer.m_Outline * m_Look.m_Density / stretch, SizeStep),
         shifts / ShiftsPerPixel});
    // The picture's box is relative to the glyph's origin and in picture pixels, so it is
    // stretched before it is moved.
    entry.m_Box = {origin + entry.m_Box.min * stretch, origin + entry.m_Box.max * stretch};
    AddQuad(entry, layout, glyph, layer);
}

void TextMesh::AddUnderlines(const TextLayout& layout, const Layer& layer)
{
    const auto isUnderlined = [this](const TextLayout::Glyph& glyph) {
        return glyph.m_IsUnderlined || m_Look.m_Effects.m_IsUnderlined;
    };
    // Neighbouring glyphs with the same line, colour and underlining share one bar. Size is not
    // compared: the first glyph's size sets the depth and thickness for the whole bar.
    for (auto first = layout.m_Glyphs.begin(); first != layout.m_Glyphs.end();)
    {
        const auto end = std::find_if(first, layout.m_Glyphs.end(), [&](const TextLayout::Glyph& glyph) {
            return isUnderlined(glyph) != isUnderlined(*first) || glyph.m_Line != first->m_Line ||
                   glyph.m_Color != first->m_Color;
        });
        if (isUnderlined(*first))
            AddUnderline(layout, *first, end[-1].m_Origin.x + end[-1].m_Advance, layer);
        first = end;
    }
}

// The two halves of a disc, and its middle column stretched between them.
void TextMesh::AddUnderline(const TextLayout& layout, const TextLayout::Glyph& first, float right, const Layer& layer)
{
    const float density = m_Look.m_Density;
    // At least one pixel, so that the underline of small text does not vanish.
    const float thickness = std::max(1.0f, std::round(first.m_Size * UnderlineThickness * density));
    const float grown = std::round(layer.m_Outline * density);
    const GlyphAtlas::Entry disc = Global<GlyphAtlas>().Disc(thickness + 2 * grown);

    const Vec2 start =
        ToGrid({first.m_Origin.x, layout.m_Lines[first.m_Line].m_Baseline - first.m_Size * UnderlineDepth});
    const Vec2 corner = Vec2{std::round(start.x) - grown, std::round(start.y) - grown} + layer.m_Offset * density;
    // The round ends together take up one thickness: a width of 50 with a thickness of 4 leaves 46
    // for the middle. A bar shorter than its thickness is drawn as a plain disc.
    const float middle = std::max(0.0f, std::round((right - first.m_Origin.x) * density) - thickness);
    const float centre = disc.m_Box.Centre().x;
    const float xs[] = {disc.m_Box.min.x, centre, centre + middle, disc.m_Box.max.x + middle};
    // The two middle values are equal, so the middle quad repeats a single column of the picture
    // over its whole width.
    const float us[] = {disc.m_Uv.min.x, disc.m_Uv.Centre().x, disc.m_Uv.Centre().x, disc.m_Uv.max.x};
    for (size_t i = 0; i + 1 < std::size(xs); ++i)
    {
        AddQuad({disc.m_Page,
                 {corner + Vec2{xs[i], disc.m_Box.min.y}, corner + Vec2{xs[i + 1], disc.m_Box.max.y}},
                 {{us[i], disc.m_Uv.min.y}, {us[i + 1], disc.m_Uv.max.y}}},
                layout, first, layer);
    }
}

void TextMesh::AddQuad(const GlyphAtlas::Entry& entry, const TextLayout& layout, const TextLayout::Glyph& glyph,
                       const Layer& layer)
{
    if (!entry.m_Page)
        return;

    const auto colorAt = [&](float y) {
        // The layer's colour goes before the tag's, and both before the gradient. Such a colour
        // takes over only the text's alpha, so it fades with the text but is not tinted by it.
        if (const std::optional<Color> own = layer.m_Color ? layer.m_Color : glyph.m_Color)
            return own->WithAlpha(own->a * m_Look.m_Color.a);
        const std::optional<TextGradient>& gradient = m_Look.m_Effects.m_Gradient;
        if (!gradient)
            return m_Look.m_Color;
        const TextLayout::Line& line = layout.m_Lines[glyph.m_Line];
        // The share is 0 at the baseline and 1 at the top of the capitals. Clamping gives parts
        // below or above these the plain end colours.
        return m_Look.m_Color *
               Lerp(gradient->m_Bottom, gradient->m_Top, Clamp01((y - line.m_Baseline) / line.m_CapHeight));
    };

    const Vec2 min = FromGrid(entry.m_Box.min);
    const Vec2 max = FromGrid(entry.m_Box.max);
    const Rect& uv = entry.m_Uv;
    // The colours need heights in the layout's units, hence after FromGrid.
    const Color bottom = colorAt(min.y);
    const Color top = colorAt(max.y);
    m_Quads.push_back({{{min, uv.min, bottom},
                        {{min.x, max.y}, {uv.min.x, uv.max.y}, top},
                        {max, uv.max, top},
                        {{max.x, min.y}, {uv.max.x, uv.min.y}, bottom}}});
    // A new batch starts whenever the page changes, even back to an earlier one, because sorting
    // by page would upset the order of the layers.
    if (m_Batches.empty() || m_Batches.back().m_Page != entry.m_Page)
        m_Batches.push_back({entry.m_Page});
    ++m_Batches.back().m_QuadCount;
}

// The grid is that of the pictures' pixels.
Vec2 TextMesh::ToGrid(Vec2 point) const
{
    return point * m_Look.m_Density + m_Look.m_GridOffset;
}

Vec2 TextMesh::FromGrid(Vec2 point) const
{
    return (point - m_Look.m_GridOffset) / m_Look.m_Density;
}
