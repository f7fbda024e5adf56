#pragma once

#include "engine/render/DrawList.h"

class Graphic;
class QuadEffect;

// Takes the quads of one graphic after another from their local units to the screen.
class CanvasPainter final : public Painter
{
public:
    // What a node inherits from those above it.
    struct Placement
    {
        Rect m_Area;
        Affine m_ToCanvas;
        // In canvas units.
        Rect m_Clip;
        float m_Alpha = 1;
    };

    void Begin(const Rect& canvas, Vec2Int pixels);
    void Paint(Graphic& graphic, const Placement& placement);
    const DrawList& List() const { return m_List; }

    const Rect& Area() const override { return m_Placement.m_Area; }
    const Affine& ToCanvas() const override { return m_Placement.m_ToCanvas; }
    float PixelsPerUnit() const override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawSprite(Sprite sprite, const Rect& rect, Color color, const Affine& transform, Blend blend) override;
    void DrawSpriteQuads(Sprite sprite, std::span<const Quad> quads, Blend blend) override;
    void DrawQuads(const Texture& texture, std::span<const Quad> quads, Blend blend) override;

private:
    // These work on m_Quads, in pixels.
    bool Project(std::span<const Quad> quads);
    const Texture* MapToAtlas(Sprite sprite);
    void Emit(DrawList::Material material, Blend blend);

    DrawList m_List;
    Affine m_CanvasToScreen;
    float m_ScreenPixels = 0;

    Placement m_Placement;
    Affine m_ToScreen;
    Rect m_ScreenClip;
    const QuadEffect* m_Effect = nullptr;
    std::vector<Quad> m_Quads;
    std::vector<Quad> m_Spare;
};
