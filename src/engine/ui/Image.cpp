#include "engine/ui/Image.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/render/Clipping.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Image);

namespace
{
constexpr float FullTurn = 360;
constexpr float MinTileSide = 4;

// Working space that all images share, so that drawing allocates nothing.
struct ImageQuads
{
    std::vector<Quad> m_Whole;
    std::vector<Quad> m_Filled;
};

float AngleOf(FillOrigin origin)
{
    switch (origin)
    {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: return 270;
    }
    return 0;
}

Vec2 BorderSize(Sprite sprite)
{
    const Insets slices = sprite.Slices();
    return {slices.left + slices.right, slices.top + slices.bottom};
}

bool IsUpright(const Affine& transform)
{
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

// Lets the sides of the quads that lie on the rectangle's edge fade out over `width`.
void AddFringe(const Rect& rect, float width, std::vector<Quad>& quads)
{
    const auto outward = [&](Vec2 point) {
        return Vec2{static_cast<float>((point.x >= rect.max.x) - (point.x <= rect.min.x)),
                    static_cast<float>((point.y >= rect.max.y) - (point.y <= rect.min.y))};
    };
    const auto faded = [&](const Vertex& vertex) {
        return Vertex{vertex.m_Position + outward(vertex.m_Position) * width, vertex.m_Uv, vertex.m_Color.WithAlpha(0)};
    };
    for (size_t i = 0, count = quads.size(); i < count; ++i)
        for (int side = 0; side < 4; ++side)
        {
            const Vertex from = quads[i][side];
            const Vertex to = quads[i][(side + 1) % 4];
            const Vec2 shared = outward(from.m_Position) * outward(to.m_Position);
            if (shared.x > 0 || shared.y > 0)
                quads.push_back({from, to, faded(to), faded(from)});
        }
}

Vec2 Round(Vec2 point)
{
    // The bias keeps two edges that meet on half a pixel from being rounded apart.
    constexpr float Half = 0.51f;
    return {std::floor(point.x + Half), std::floor(point.y + Half)};
}
} // namespace

void Image::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("sprite, keep-aspect, tiled, slice-scale, blend, gray", m_Sprite, m_KeepsAspect, m_IsTiled, m_SliceScale,
           m_Blend, m_IsGray);
    fields("fill-method, fill-origin, fill-clockwise, fill-amount", m_FillMethod, m_FillOrigin, m_IsFillClockwise,
           m_FillAmount);
}

void Image::SetNativeSize()
{
    if (m_Sprite)
        SetSize(m_Sprite.Size());
}

Vec2 Image::PreferredSize() const
{
    return m_Sprite.Size();
}

void Image::SetFillAmount(float amount)
{
    m_FillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

Tween Image::FillTo(float amount, float seconds)
{
    return Tween::Custom(*this, seconds, [this, amount] {
        return [this, from = m_FillAmount, amount](float t) { SetFillAmount(Lerp(from, amount, t)); };
    });
}

void Image::Draw(Painter& painter)
{
    if (painter.Area().IsEmpty() || m_FillAmount <= 0)
        return;
    const Rect rect = SnapWhileStill(FitAspect(painter.Area()), painter.ToCanvas());

    auto& [whole, filled] = Global<ImageQuads>();
    whole.clear();
    filled.clear();
    if (m_FillAmount >= 1)
        AddPicture(rect, filled);
    else if (m_FillMethod == FillMethod::Radial)
        AddRadialFill(rect, whole, filled);
    else
        AddLinearFill(rect, whole, filled);
    // Without this, a turned picture that reaches its edge would be jagged there.
    if (!IsUpright(painter.ToCanvas()))
        AddFringe(rect, 1 / painter.PixelsPerUnit(), filled);
    painter.DrawSpriteQuads(m_IsGray ? m_Sprite.Gray() : m_Sprite, filled, m_Blend);
}

bool Image::IsSliced() const
{
    return !m_IsTiled && m_Sprite.Slices() != Insets{};
}

// Where they do not fit, all borders shrink alike, so that round corners stay round.
float Image::BorderScale(const Rect& rect) const
{
    const Vec2 borders = BorderSize(m_Sprite) * m_SliceScale;
    return m_SliceScale / std::max({1.0f, borders.x / rect.Size().x, borders.y / rect.Size().y});
}

Rect Image::FitAspect(const Rect& area) const
{
    if (!m_KeepsAspect || !m_Sprite)
        return area;
    const Vec2 native = m_Sprite.Size();
    const Vec2 size = native * std::min(area.Size().x / native.x, area.Size().y / native.y);
    const Vec2 min = area.min + (area.Size() - size) * Pivot();
    return {min, min + size};
}

// On whole pixels a picture is sharp, but it would move in jerks.
Rect Image::SnapWhileStill(const Rect& rect, const Affine& toCanvas)
{
    const Rect bounds = toCanvas.Bounds(rect);
    const bool isMoving = m_DrawnFrame == Clock::FrameCount() - 1 && bounds != m_DrawnBounds;
    m_DrawnBounds = bounds;
    m_DrawnFrame = Clock::FrameCount();
    if (isMoving || !IsUpright(toCanvas))
        return rect;

    const World& world = World::Instance();
    const Affine toLocal = toCanvas.Inverse();
    const auto snap = [&](Vec2 corner) {
        return toLocal * world.ScreenToCanvas(Round(world.CanvasToScreen(toCanvas * corner)));
    };
    const Rect snapped{snap(rect.min), snap(rect.max)};
    if (!snapped.IsEmpty())
        return snapped;

    // A hairline keeps one pixel.
    const Vec2 pixel = toLocal.Direction(Vec2{1, 1} / world.PixelsPerUnit());
    return snapped.Union({snapped.min, snapped.min + Vec2{std::abs(pixel.x), std::abs(pixel.y)}});
}

void Image::AddPicture(const Rect& rect, std::vector<Quad>& quads) const
{
    if (IsSliced())
        AddSlices(rect, quads);
    else if (m_IsTiled && m_Sprite)
        AddTiles(rect, quads);
    else
        quads.push_back(MakeQuad(rect, GetColor()));
}

void Image::AddSlices(const Rect& rect, std::vector<Quad>& quads) const
{
    const auto [left, top, right, bottom] = m_Sprite.Slices();
    const Vec2 native = m_Sprite.Size();
    const float us[] = {0, left / native.x, 1 - right / native.x, 1};
    const float vs[] = {1, 1 - bottom / native.y, top / native.y, 0};

    const float scale = BorderScale(rect);
    const float xs[] = {rect.min.x, rect.min.x + left * scale, rect.max.x - right * scale, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + bottom * scale, rect.max.y - top * scale, rect.max.y};

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const Rect slice{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}; !slice.IsEmpty())
                quads.push_back(MakeQuad(slice, GetColor(), {us[column], vs[row + 1]}, {us[column + 1], vs[row]}));
}

void Image::AddTiles(const Rect& rect, std::vector<Quad>& quads) const
{
    const Vec2 scaled = m_Sprite.Size() * m_SliceScale;
    const Vec2 tile{std::max(scaled.x, MinTileSide), std::max(scaled.y, MinTileSide)};
    for (float y = rect.max.y; y > rect.min.y; y -= tile.y)
        for (float x = rect.min.x; x < rect.max.x; x += tile.x)
            Clipping::ToRect(MakeQuad({{x, y - tile.y}, {x + tile.x, y}}, GetColor()), rect, quads);
}

Rect Image::FilledPart(const Rect& rect, Vec2 minSize) const
{
    const bool isHorizontal = m_FillMethod == FillMethod::Horizontal;
    float Vec2::*axis = isHorizontal ? &Vec2::x : &Vec2::y;
    const float full = rect.Size().*axis;
    const float length = std::min(std::max(full * m_FillAmount, minSize.*axis), full);

    Rect part = rect;
    if (m_FillOrigin == (isHorizontal ? FillOrigin::Right : FillOrigin::Top))
        part.min.*axis = rect.max.*axis - length;
    else
        part.max.*axis = rect.min.*axis + length;
    return part;
}

void Image::AddLinearFill(const Rect& rect, std::vector<Quad>& whole, std::vector<Quad>& filled) const
{
    // A sliced bar grows with both its caps, and is only cut while it is shorter than they are.
    AddPicture(IsSliced() ? FilledPart(rect, BorderSize(m_Sprite) * BorderScale(rect)) : rect, whole);
    const Rect shown = FilledPart(rect, {0, 0});
    for (const Quad& quad : whole)
        Clipping::ToRect(quad, shown, filled);
}

void Image::AddRadialFill(const Rect& rect, std::vector<Quad>& whole, std::vector<Quad>& filled) const
{
    AddPicture(rect, whole);
    const float sweep = FullTurn * m_FillAmount;
    const float first = AngleOf(m_FillOrigin.value_or(FillOrigin::Top)) - (m_IsFillClockwise ? sweep : 0);
    const auto ray = [&](float share) { return Vec2::FromAngle(first + sweep * share) * rect.Size(); };

    // In two halves, since a wedge spans half a turn at most.
    for (const Quad& quad : whole)
    {
        Clipping::ToWedge(quad, rect.Centre(), ray(0), ray(0.5f), filled);
        Clipping::ToWedge(quad, rect.Centre(), ray(0.5f), ray(1), filled);
    }
}
