#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

// A glyph that shaping has chosen. Lengths are in ems.
struct ShapedGlyph
{
    uint32_t m_Index = 0;
    // The first character of those it stands for.
    int m_Character = 0;
    float m_Advance = 0;
    Vec2 m_Offset;
};

// A stretch of text in one face, script and direction.
struct TextRun
{
    int m_First = 0;
    int m_End = 0;
    // A script code of ICU.
    int m_Script = 0;
    bool m_IsRightToLeft = false;
};

// The coverage of one glyph, a byte for each pixel, rows from the top.
struct GlyphBitmap
{
    // From the glyph's origin to the bitmap's top left, y up.
    Vec2Int m_Corner;
    Vec2Int m_Size;
    std::vector<uint8_t> m_Coverage;
};

// One face of a font file. A face that could not be opened has no glyphs.
class Font
{
public:
    // All in pixels.
    struct Rendering
    {
        float m_Size = 0;
        // How far the shape is grown on every side, with round corners.
        float m_Outline = 0;
        // The fraction of a pixel by which the origin lies to the right.
        float m_Shift = 0;
    };

    // `extraWeight` thickens every stroke by that many ems.
    Font(const std::string& file, int faceIndex, float extraWeight);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character) const;
    // Appends the run's glyphs from left to right. The text around the run is its context.
    void Shape(std::u32string_view text, const TextRun& run, std::vector<ShapedGlyph>& glyphs) const;
    GlyphBitmap Render(uint32_t glyph, const Rendering& rendering);

private:
    bool OpenOutlines();

    std::string m_File;
    int m_FaceIndex;
    float m_ExtraWeight;
    hb_font_t* m_Shaper = nullptr;
    float m_UnitsPerEm = 1;
    // Opened for the first glyph that is drawn.
    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Outlines = nullptr;
};
