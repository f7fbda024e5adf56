#include "engine/render/Clipping.h"

#include <utility>

namespace
{
// A quad on its way through a few straight cuts.
class Polygon
{
public:
    explicit Polygon(const Quad& quad) { std::ranges::copy(quad, m_Corners.begin()); }

    // Keeps the side of the line through `point` that `normal` points to.
    void Keep(Clipping::Space space, Vec2 point, Vec2 normal)
    {
        std::array<float, MaxCorners> depths;
        for (int i = 0; i < m_Count; ++i)
        {
            const Vec2 weighted = (m_Corners[i].*space - point) * normal;
            depths[i] = weighted.x + weighted.y;
        }
        if (std::any_of(depths.begin(), depths.begin() + m_Count, [](float depth) { return depth < 0; }))
            Cut(depths);
    }

    void AppendTo(std::vector<Quad>& out) const
    {
        for (int i = 1; i + 1 < m_Count; i += 2)
            out.push_back({m_Corners[0], m_Corners[i], m_Corners[i + 1], m_Corners[std::min(i + 2, m_Count - 1)]});
    }

private:
    // Four cuts add one corner each to a convex quad, and two to a twisted one.
    static constexpr int MaxCorners = 12;

    void Cut(const std::array<float, MaxCorners>& depths)
    {
        const std::array<Vertex, MaxCorners> corners = m_Corners;
        const int count = std::exchange(m_Count, 0);
        for (int i = 0; i < count; ++i)
        {
            if (depths[i] >= 0)
                Add(corners[i]);
            // Always measured from the inner end, so that quads which share an edge are cut at the very same point.
            const int next = (i + 1) % count;
            const auto [inner, outer] = depths[i] > 0 ? std::pair(i, next) : std::pair(next, i);
            if (depths[inner] > 0 && depths[outer] < 0)
                Add(Lerp(corners[inner], corners[outer], depths[inner] / (depths[inner] - depths[outer])));
        }
    }

    void Add(const Vertex& corner)
    {
        if (m_Count < MaxCorners)
            m_Corners[m_Count++] = corner;
    }

    std::array<Vertex, MaxCorners> m_Corners;
    int m_Count = 4;
};
} // namespace

Rect Clipping::Bounds(const Quad& quad, Space space)
{
    Rect bounds{quad[0].*space, quad[0].*space};
    for (const Vertex& corner : quad)
        bounds = bounds.Union({corner.*space, corner.*space});
    return bounds;
}

void Clipping::ToRect(const Quad& quad, const Rect& rect, std::vector<Quad>& out, Space space)
{
    const Rect bounds = Bounds(quad, space);
    if (rect.Contains(bounds.min) && rect.Contains(bounds.max))
    {
        out.push_back(quad);
        return;
    }
    Polygon polygon(quad);
    polygon.Keep(space, rect.min, {1, 0});
    polygon.Keep(space, rect.min, {0, 1});
    polygon.Keep(space, rect.max, {-1, 0});
    polygon.Keep(space, rect.max, {0, -1});
    polygon.AppendTo(out);
}

void Clipping::ToWedge(const Quad& quad, Vec2 apex, Vec2 from, Vec2 to, std::vector<Quad>& out)
{
    Polygon polygon(quad);
    polygon.Keep(&Vertex::m_Position, apex, {-from.y, from.x});
    polygon.Keep(&Vertex::m_Position, apex, {to.y, -to.x});
    polygon.AppendTo(out);
}
