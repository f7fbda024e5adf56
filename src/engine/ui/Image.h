#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);
NAMED_ENUM(FillOrigin, Left, Right, Top, Bottom);

// A sprite over its node's rectangle, nine-sliced if the sprite has slices. Without a sprite it is plain colour.
class Image : public Graphic
{
public:
    Sprite GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = sprite; }
    void SetSprite(std::string_view name) { m_Sprite = Sprite::Load(name); }
    // Gives the node the sprite's size.
    void SetNativeSize();
    Vec2 PreferredSize() const override;

    bool IsGray() const { return m_IsGray; }
    void SetGray(bool isGray) { m_IsGray = isGray; }

    // The part that is shown, from 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    Tween FillTo(float amount, float seconds);

    void Draw(Painter& painter) override;
    bool StaysInArea() const override { return true; }

protected:
    void Bind(Fields& fields) override;

private:
    bool IsSliced() const;
    Rect FitAspect(const Rect& area) const;
    Rect SnapWhileStill(const Rect& rect, const Affine& toCanvas);
    float BorderScale(const Rect& rect) const;
    Rect FilledPart(const Rect& rect, Vec2 minSize) const;
    void AddPicture(const Rect& rect, std::vector<Quad>& quads) const;
    void AddSlices(const Rect& rect, std::vector<Quad>& quads) const;
    void AddTiles(const Rect& rect, std::vector<Quad>& quads) const;
    void AddLinearFill(const Rect& rect, std::vector<Quad>& whole, std::vector<Quad>& filled) const;
    void AddRadialFill(const Rect& rect, std::vector<Quad>& whole, std::vector<Quad>& filled) const;

    Sprite m_Sprite;
    // Shows the sprite as large as fits without distortion, placed by the pivot.
    bool m_KeepsAspect = false;
    // Repeats the sprite from the top left.
    bool m_IsTiled = false;
    bool m_IsGray = false;
    // Scales the borders of a sliced sprite, and the tiles of a tiled one.
    float m_SliceScale = 1;
    Blend m_Blend = Blend::Normal;
    // A fill starts at the left, at the bottom or, going round, at the top, unless it is given an origin.
    FillMethod m_FillMethod = FillMethod::Horizontal;
    std::optional<FillOrigin> m_FillOrigin;
    bool m_IsFillClockwise = true;
    float m_FillAmount = 1;

    // Where on the canvas it was last drawn, and in which frame.
    Rect m_DrawnBounds;
    std::optional<int> m_DrawnFrame;
};
