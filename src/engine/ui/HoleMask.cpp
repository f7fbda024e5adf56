#include "engine/ui/HoleMask.h"

#include "engine/render/Clipping.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(HoleMask);

namespace
{
constexpr Color Dusk = Color::FromRgb(0x0B0428).WithAlpha(0.72f);
constexpr int StepsPerCorner = 10;
constexpr int OutlinePoints = 4 * (StepsPerCorner + 1);

Rect Grow(const Rect& rect, float by)
{
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

// One of the points at that distance around a rectangle, counted anticlockwise.
Vec2 OutlinePoint(const Rect& core, float distance, int index)
{
    const int corner = index / (StepsPerCorner + 1) % 4;
    const float share = static_cast<float>(index % (StepsPerCorner + 1)) / StepsPerCorner;
    const Vec2 centres[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};
    return centres[corner] + Vec2::FromAngle(90 * (corner + share)) * distance;
}
} // namespace

HoleMask::HoleMask()
{
    SetColor(Dusk);
    SetHitTarget(true);
}

void HoleMask::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("margin, radius, softness", m_Margin, m_Radius, m_Softness);
    fields.Optional("target", m_Target);
}

Rect HoleMask::Hole() const
{
    if (!m_Target || !m_Target->IsActive())
        return {};
    const Rect hole = ToCanvas().Inverse().Bounds(m_Target->CanvasBounds());
    return hole.IsEmpty() ? Rect{} : Grow(hole, m_Margin);
}

float HoleMask::RadiusOf(const Rect& hole) const
{
    return std::clamp(m_Radius, 0.0f, std::min(hole.Size().x, hole.Size().y) / 2);
}

bool HoleMask::Covers(Vec2 localPoint) const
{
    if (!LocalRect().Contains(localPoint))
        return false;
    const Rect hole = Hole();
    if (hole.IsEmpty())
        return true;
    const float radius = RadiusOf(hole);
    const Vec2 offset = localPoint - hole.Centre();
    const Vec2 beyondCore = Vec2{std::abs(offset.x), std::abs(offset.y)} - Grow(hole, -radius).Size() / 2;
    return Vec2{std::max(beyondCore.x, 0.0f), std::max(beyondCore.y, 0.0f)}.Length() > radius;
}

void HoleMask::Draw(Painter& painter)
{
    const Rect hole = Hole();
    if (hole.IsEmpty())
    {
        painter.FillRect(painter.Area(), GetColor());
        return;
    }

    const float radius = RadiusOf(hole);
    const Rect core = Grow(hole, -radius);
    const auto addRing = [&](float inner, Color innerColor, float outer) {
        for (int i = 0; i < OutlinePoints; ++i)
            Clipping::ToRect({{{OutlinePoint(core, inner, i), {}, innerColor},
                               {OutlinePoint(core, outer, i), {}, GetColor()},
                               {OutlinePoint(core, outer, i + 1), {}, GetColor()},
                               {OutlinePoint(core, inner, i + 1), {}, innerColor}}},
                             painter.Area(), m_Quads);
    };

    // The edge fades outside the hole, so that all of the target is in the light.
    const float dimFrom = radius + std::max(m_Softness, 1 / painter.PixelsPerUnit());
    m_Quads.clear();
    addRing(radius, GetColor().WithAlpha(0), dimFrom);
    addRing(dimFrom, GetColor(), dimFrom + painter.Area().Union(hole).Size().Length());
    painter.DrawSpriteQuads({}, m_Quads);
}
