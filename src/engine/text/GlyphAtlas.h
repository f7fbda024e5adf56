#pragma once

#include "engine/core/Lifetime.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontId.h"

#include <map>
#include <memory>
#include <optional>

// The pictures of the glyphs in use, each made for the size at which it is drawn. Only for use while drawing.
class GlyphAtlas
{
public:
    static constexpr int PageSize = 1024;
    // Beyond this many pages the atlas starts afresh.
    static constexpr int MaxPages = 4;

    struct Entry
    {
        // Null for a glyph that shows nothing.
        const Texture* m_Page = nullptr;
        // Pixels from the glyph's origin, y up.
        Rect m_Box;
        // `min` belongs to the bottom left corner.
        Rect m_Uv;
    };

    // Lives as long as the entries given out so far are good. They are only dropped in this call, at its first in a
    // frame, when nothing is waiting to be drawn from them.
    const LifeToken& Edition();
    Entry Glyph(FontId font, uint32_t glyph, const Font::Rendering& rendering);
    // A disc, to stretch into a line with round ends.
    Entry Disc(float diameter);
    int PageCount() const { return static_cast<int>(m_Pages.size()); }

private:
    struct Shelf
    {
        Vec2Int m_Next;
        int m_Height = 0;
    };

    struct Page
    {
        Texture m_Texture{{PageSize, PageSize}};
        std::vector<Shelf> m_Shelves;

        std::optional<Vec2Int> Reserve(Vec2Int size);
    };

    using Key = std::tuple<FontId, uint32_t, float, float, float>;

    Entry Add(const GlyphBitmap& bitmap);

    std::vector<std::unique_ptr<Page>> m_Pages;
    std::map<Key, Entry> m_Glyphs;
    std::map<float, Entry> m_Discs;
    Owner m_Edition;
    int m_LastFrame = -1;
};
