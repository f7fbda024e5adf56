/*
 * Packs glyph and disc pictures into texture pages and remembers where each one lies. Glyph and
 * Disc look in their maps and, on a miss, render the picture and pass it to Add, which reserves
 * room, uploads the pixels and works out the box and texture coordinates. Entries point into the
 * pages, so Edition drops maps and pages together and renews the token that tells holders to ask
 * again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Clock.h"
#include "engine/text/Fonts.h"

namespace
{
// A clear pixel around each picture keeps its edge soft when it is drawn scaled or turned.
constexpr int Margin = 1;
constexpr int ShelfHeightStep = 8;
constexpr int BytesPerPixel = 4;

GlyphBitmap RenderDisc(float diameter)
{
    constexpr float Full = 255;
    const int side = static_cast<int>(std::ceil(diameter));
    const Vec2 centre{side / 2.0f, side / 2.0f};
    GlyphBitmap disc{{0, side}, {side, side}};
    // Coverage fades over one pixel at the rim. For diameter 4 the corner pixel's centre is 2.12
    // from the middle, which gives 2.5 - 2.12, or 0.38.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            disc.m_Coverage.push_back(Full * Clamp01((diameter + 1) / 2 - Distance({x + 0.5f, y + 0.5f}, centre)));
    return disc;
}

// White, premultiplied, with the margin.
std::vector<uint8_t> ToPixels(const GlyphBitmap& bitmap, Vec2Int size)
{
    std::vector<uint8_t> pixels(size.x * size.y * BytesPerPixel);
    for (int y = 0; y < bitmap.m_Size.y; ++y)
        for (int x = 0; x < bitmap.m_Size.x; ++x)
            std::fill_n(&pixels[((y + Margin) * size.x + x + Margin) * BytesPerPixel], BytesPerPixel,
                        bitmap.m_Coverage[y * bitmap.m_Size.x + x]);
    return pixels;
}
} // namespace

std::optional<Vec2Int> GlyphAtlas::Page::Reserve(Vec2Int size)
{
    // Heights are rounded up to steps of 8, 13 to 16, so that glyphs of similar height share a
    // shelf.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& each) { return each.m_Height == height && each.m_Next.x + size.x <= PageSize; });
    if (shelf == m_Shelves.end())
    {
        // New shelves go at the end, so the last one is the lowest, and its m_Next.y is still its
        // top.
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().m_Next.y + m_Shelves.back().m_Height;
        if (top + height > PageSize)
            return std::nullopt;
        shelf = m_Shelves.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->m_Next, shelf->m_Next + Vec2Int{size.x, 0});
}

const LifeToken& GlyphAtlas::Edition()
{
    const bool isNewFrame = std::exchange(m_LastFrame, Clock::FrameCount()) != Clock::FrameCount();
    const bool hasLostRenderer = !m_Pages.empty() && !m_Pages.front()->m_Texture.Native();
    // A frame may overrun the page limit; the clearing waits for the next frame's first call.
    if (isNewFrame && (PageCount() > MaxPages || hasLostRenderer))
    {
        m_Glyphs.clear();
        m_Discs.clear();
        m_Pages.clear();
        m_Edition.Renew();
    }
    return m_Edition.Life();
}

GlyphAtlas::Entry GlyphAtlas::Glyph(FontId font, uint32_t glyph, const Font::Rendering& rendering)
{
    // Sizes are compared exactly. Empty results are kept too, so a space is not rendered again.
    const auto [found, isNew] =
        m_Glyphs.try_emplace({font, glyph, rendering.m_Size, rendering.m_Outline, rendering.m_Shift});
    if (isNew)
        found->second = Add(Fonts::Get(font).Render(glyph, rendering));
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Disc(float diameter)
{
    const auto [found, isNew] = m_Discs.try_emplace(diameter);
    if (isNew)
        found->second = Add(RenderDisc(diameter));
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap)
{
    const Vec2Int size = bitmap.m_Size + Vec2Int{2 * Margin, 2 * Margin};
    if (bitmap.m_Coverage.empty() || size.x > PageSize || size.y > PageSize)
        return {};

    std::optional<Vec2Int> place = m_Pages.empty() ? std::nullopt : m_Pages.back()->Reserve(size);
    // Only the newest page is tried. A fresh one cannot refuse, as the size was checked above and
    // PageSize is a multiple of the shelf step.
    if (!place)
        place = m_Pages.emplace_back(std::make_unique<Page>())->Reserve(size);
    Texture& texture = m_Pages.back()->m_Texture;
    texture.Upload(*place, size, ToPixels(bitmap, size));

    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Vec2 topLeft = point(bitmap.m_Corner.x - Margin, bitmap.m_Corner.y + Margin);
    // The box counts y upwards and the texture downwards, so the bottom edge has the larger v. A 6
    // by 8 bitmap with its corner at (2, 10) gets the box (1, 1) to (9, 11).
    return {&texture,
            {topLeft - point(0, size.y), topLeft + point(size.x, 0)},
            {point(place->x, place->y + size.y) / PageSize, point(place->x + size.x, place->y) / PageSize}};
}
