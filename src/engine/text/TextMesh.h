#pragma once

#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextEffects.h"
#include "engine/text/TextLayout.h"

// Draws a laid-out text. Its quads are kept from frame to frame, and at rest they lie exactly on the screen's pixels.
class TextMesh
{
public:
    // The layout has changed.
    void Invalidate() { m_Edition = {}; }
    // `shrink` is the share of its font size at which the text was set.
    void Draw(Painter& painter, const TextLayout& layout, const TextEffects& effects, Color color, float shrink);

private:
    // All that the quads depend on, beside the layout.
    struct Look
    {
        TextEffects m_Effects;
        Color m_Color;
        // Pixels of the glyphs' pictures for one local unit.
        float m_Density = 0;
        // Where the local origin lies within its pixel of the screen.
        Vec2 m_GridOffset;

        bool operator==(const Look&) const = default;
    };

    // One pass over the text: its shadow, its outline or its letters.
    struct Layer
    {
        Vec2 m_Offset;
        float m_Outline = 0;
        // The letters have none: they take the label's colour and their tags'.
        std::optional<Color> m_Color;
    };

    struct Batch
    {
        const Texture* m_Page = nullptr;
        size_t m_QuadCount = 0;
    };

    void FitToScreen(const Painter& painter, Look& look);
    void Build(const TextLayout& layout, float shrink);
    void AddGlyph(const TextLayout& layout, const TextLayout::Glyph& glyph, const Layer& layer);
    void AddUnderlines(const TextLayout& layout, const Layer& layer);
    void AddUnderline(const TextLayout& layout, const TextLayout::Glyph& first, float right, const Layer& layer);
    void AddQuad(const GlyphAtlas::Entry& entry, const TextLayout& layout, const TextLayout::Glyph& glyph,
                 const Layer& layer);
    Vec2 ToGrid(Vec2 point) const;
    Vec2 FromGrid(Vec2 point) const;

    Look m_Look;
    LifeToken m_Edition;
    std::vector<Quad> m_Quads;
    std::vector<Batch> m_Batches;

    // How it was last drawn, to tell rest from motion.
    int m_LastFrame = -1;
    float m_LastDensity = 0;
    Vec2 m_LastOrigin;
};
