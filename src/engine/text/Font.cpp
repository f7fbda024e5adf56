/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from the same file and face
 * index, so that a glyph index from Shape can be given to Render. Shaping works in ems and knows
 * no size. Render opens the FreeType side when first called, scales the outline to pixels,
 * thickens it and turns it into coverage bytes. It changes the face's one glyph slot, so calls on
 * one Font must not overlap.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>
#include <unicode/uscript.h>

#include <memory>

namespace
{
// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

// Adds `pixels` to the full width, half on each side: 1 pixel is 64 units, and moving back by 32
// centres the growth.
void Thicken(FT_Outline& outline, float pixels)
{
    // The shape grows up and to the right; moved back, it has grown evenly.
    FT_Outline_Embolden(&outline, ToFixed(pixels));
    FT_Outline_Translate(&outline, -ToFixed(pixels / 2), -ToFixed(pixels / 2));
}

// The shape, or with a width the band of that half width along its edge.
GlyphBitmap Rasterise(FT_GlyphSlot slot, float strokeWidth)
{
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return {};

    FT_Stroker stroker = nullptr;
    if (strokeWidth > 0 && FT_Stroker_New(slot->library, &stroker) == 0)
    {
        FT_Stroker_Set(stroker, ToFixed(strokeWidth), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // On success this replaces the glyph with its stroke and frees the old one; on failure the
        // plain glyph stays.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }

    GlyphBitmap result;
    // This too replaces the glyph, which makes the cast below valid. Whichever glyph is left is
    // freed at the end.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
    {
        const auto& [root, left, top, bitmap] = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result.m_Corner = {left, top};
        result.m_Size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        for (int y = 0; y < result.m_Size.y; ++y)
        {
            // Rows in FreeType's buffer may be padded, so each is found by the pitch and copied
            // without the padding.
            const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
            result.m_Coverage.insert(result.m_Coverage.end(), row, row + bitmap.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

void AddInto(GlyphBitmap& target, const GlyphBitmap& source)
{
    constexpr int Full = 255;
    // Corners count y upwards but rows run down, hence the swapped order for y. With the target's
    // corner at (-2, 12) and the source's at (0, 10), the shift is (2, 2). The loops keep to the
    // overlap.
    const Vec2Int shift{source.m_Corner.x - target.m_Corner.x, target.m_Corner.y - source.m_Corner.y};
    for (int y = std::max(0, -shift.y); y < std::min(source.m_Size.y, target.m_Size.y - shift.y); ++y)
    {
        for (int x = std::max(0, -shift.x); x < std::min(source.m_Size.x, target.m_Size.x - shift.x); ++x)
        {
            uint8_t& pixel = target.m_Coverage[(y + shift.y) * target.m_Size.x + x + shift.x];
            // Without the limit a sum such as 200 + 100 would wrap around to 44.
            pixel = std::min(Full, pixel + source.m_Coverage[y * source.m_Size.x + x]);
        }
    }
}
} // namespace

Font::Font(const std::string& file, int faceIndex, float extraWeight)
    : m_File(file), m_FaceIndex(faceIndex), m_ExtraWeight(extraWeight)
{
    // The file is mapped, so only the pages that are used take memory.
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, faceIndex);
    m_Shaper = hb_font_create(face);
    m_UnitsPerEm = hb_face_get_upem(face);
    // The font keeps its own reference to the face, and the face to the blob, so ours can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font()
{
    hb_font_destroy(m_Shaper);
    // This also closes the face, so m_Outlines needs no call of its own.
    if (m_Library)
        FT_Done_FreeType(m_Library);
}

bool Font::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Shaper, character, &glyph);
}

void Font::Shape(std::u32string_view text, const TextRun& run, std::vector<ShapedGlyph>& glyphs) const
{
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owned.get();
    // Clusters count from the start of the whole text, not of the run, so m_Character indexes
    // `text` directly.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), run.m_First,
                        run.m_End - run.m_First);
    hb_buffer_set_direction(buffer, run.m_IsRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(UScriptCode(run.m_Script)), -1));

    // Without ligatures "fi" keeps its dot, and a caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_Shaper, buffer, &noLigatures, run.m_Script == USCRIPT_LATIN ? 1 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i)
    {
        const Vec2 offset{static_cast<float>(positions[i].x_offset), static_cast<float>(positions[i].y_offset)};
        // No scale was set on the shaper, so positions are in font units: an advance of 600 at
        // 1000 units per em becomes 0.6.
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), positions[i].x_advance / m_UnitsPerEm,
                          offset / m_UnitsPerEm});
    }
}

bool Font::OpenOutlines()
{
    // Once the library is up the face is not tried again; if it failed to open, Render keeps
    // returning an empty bitmap.
    if (!m_Library && FT_Init_FreeType(&m_Library) == 0)
        FT_New_Face(m_Library, m_File.c_str(), m_FaceIndex, &m_Outlines);
    return m_Outlines != nullptr;
}

GlyphBitmap Font::Render(uint32_t glyph, const Rendering& rendering)
{
    if (!OpenOutlines() || FT_Load_Glyph(m_Outlines, glyph, FT_LOAD_NO_SCALE) != 0)
        return {};

    // Scaled here, because FreeType rounds the size of some faces to whole pixels.
    constexpr double MatrixOne = 0x10000;
    // A 16.16 factor from font units to 64ths of a pixel. At 32 pixels and 1000 units per em it is
    // 134218, about 2.048, so 500 units become 1024, which is 16 pixels.
    const FT_Fixed scale = std::lround(ToFixed(rendering.m_Size) * MatrixOne / m_UnitsPerEm);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline& outline = m_Outlines->glyph->outline;
    FT_Outline_Transform(&outline, &toPixels);
    FT_Outline_Translate(&outline, ToFixed(rendering.m_Shift), 0);

    if (rendering.m_Outline <= 0)
    {
        Thicken(outline, m_ExtraWeight * rendering.m_Size);
        return Rasterise(m_Outlines->glyph, 0);
    }
    // Half the extra weight, because Thicken too grows each side by half. At size 40 with weight
    // 0.025 and outline 3 the band reaches 3.5 pixels outwards.
    GlyphBitmap outlined = Rasterise(m_Outlines->glyph, rendering.m_Outline + m_ExtraWeight * rendering.m_Size / 2);
    // The band leaves the middle of wide strokes open, and the plain shape fills it. Rasterise
    // strokes a copy, so the slot still holds the plain outline.
    AddInto(outlined, Rasterise(m_Outlines->glyph, 0));
    return outlined;
}
