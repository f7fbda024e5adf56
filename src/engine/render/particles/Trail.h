#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

// A ribbon along the way that its node has just come, tapering and fading from the graphic's colour to `end-color`:
// `<Trail width="40" time="0.3" color="#FFE27A"/>`. Its width is in canvas units, however the node is scaled.
class Trail : public Graphic
{
public:
    // Forgets the way so far; call it after putting the node somewhere else.
    void Clear() { m_Points.clear(); }

    void Draw(Painter& painter) override;

protected:
    void Bind(Fields& fields) override;
    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

private:
    struct Point
    {
        // On the canvas.
        Vec2 m_Position;
        float m_Age;
    };

    // The left and the right edge.
    std::array<Vertex, 2> RibAt(size_t index, const Affine& toLocal) const;

    Sprite m_Sprite = Sprite::Load("fx/trail");
    float m_Seconds = 0.3f;
    float m_Width = 40;
    float m_EndWidth = 0;
    std::optional<Color> m_EndColor;
    Blend m_Blend = Blend::Add;

    // Oldest first.
    std::vector<Point> m_Points;
    std::vector<Quad> m_Quads;
};
