/*
 * Cuts each quad into bands, one between two neighbouring keys, and colours their corners so that
 * the colour blends from key to key. Rewrite builds the bands from VertexAt, which finds the
 * position, texture coordinate and colour of a key along one edge. Keys at 0, 0.6 and 1 give two
 * bands, the first covering 60% of the quad.
 */
#include "app/ui/GradientImage.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GradientImage);

namespace
{
Color Multiply(Color a, Color b)
{
    // Works in whole bytes and divides by 256, rounding down: 255 and 255 give 254, 128 and 255
    // give 127.
    const auto channel = [](float x, float y) {
        return static_cast<int>(std::lround(x * 255) * std::lround(y * 255) / 256);
    };
    return Color::FromBytes(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a));
}
} // namespace

bool ParseField(std::string_view text, GradientImage::Key& key)
{
    const std::vector<std::string_view> words = SplitFieldList(text);
    return words.size() == 2 && ParseField(words[0], key.m_Time) && ParseField(words[1], key.m_Color);
}

void GradientImage::Bind(Fields& fields)
{
    QuadEffect::Bind(fields);
    fields("gradientColor, isVertical, isMultiplyTextColor", m_GradientColor, m_IsVertical, m_IsMultiplyTextColor);
}

void GradientImage::Rewrite(const Quad& quad, std::vector<Quad>& out) const
{
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad;
    // One band between each key and the one before.
    for (size_t key = 1; key < m_GradientColor.size(); ++key)
    {
        // Bands keep the corner order of Quad. Going down, the later key is the lower edge and
        // supplies the bottom corners.
        if (m_IsVertical)
            out.push_back({VertexAt(topLeft, bottomLeft, key), VertexAt(topLeft, bottomLeft, key - 1),
                           VertexAt(topRight, bottomRight, key - 1), VertexAt(topRight, bottomRight, key)});
        else
            out.push_back({VertexAt(bottomLeft, bottomRight, key - 1), VertexAt(topLeft, topRight, key - 1),
                           VertexAt(topLeft, topRight, key), VertexAt(bottomLeft, bottomRight, key)});
    }
}

Vertex GradientImage::VertexAt(const Vertex& start, const Vertex& end, size_t key) const
{
    const auto& [time, color] = m_GradientColor[key];
    const bool isLast = key + 1 == m_GradientColor.size();
    // Pinning both ends keeps the whole quad covered even if the times start above 0 or end below
    // 1.
    const float t = key == 0 ? 0 : isLast ? 1 : Clamp01(time);
    return {Lerp(start.m_Position, end.m_Position, t), Lerp(start.m_Uv, end.m_Uv, t),
            m_IsMultiplyTextColor ? Multiply(Lerp(start.m_Color, end.m_Color, t), color) : color};
}
