#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

// Dims its rectangle, all but a rounded hole with a soft edge. It stops the pointer everywhere but in the hole.
class HoleMask : public Graphic
{
public:
    HoleMask();

    // In local units, with its margin; empty if there is none.
    Rect Hole() const;

    // Whether the point is dimmed.
    bool Covers(Vec2 localPoint) const;
    void Draw(Painter& painter) override;
    bool StaysInArea() const override { return true; }

protected:
    void Bind(Fields& fields) override;

private:
    float RadiusOf(const Rect& hole) const;

    // The hole follows the target's rectangle, and closes while the target is inactive or gone.
    Ref<Node> m_Target;
    // How much wider than its target the hole is on every side.
    float m_Margin = 0;
    float m_Radius = 28;
    float m_Softness = 12;
    std::vector<Quad> m_Quads;
};
