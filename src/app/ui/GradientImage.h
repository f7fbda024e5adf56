#pragma once

#include "engine/ui/QuadEffect.h"

// Runs a gradient over each quad of its node's image or text: from the top down, or from left to right.
class GradientImage : public QuadEffect
{
public:
    struct Key
    {
        float m_Time = 0;
        Color m_Color;
    };

    // In order of time. The first and the last lie on the edges, whatever their times; one alone draws nothing.
    void SetGradient(std::vector<Key> keys) { m_GradientColor = std::move(keys); }
    const std::vector<Key>& GetGradient() const { return m_GradientColor; }

    void Rewrite(const Quad& quad, std::vector<Quad>& out) const override;

protected:
    void Bind(Fields& fields) override;

private:
    Vertex VertexAt(const Vertex& start, const Vertex& end, size_t key) const;

    std::vector<Key> m_GradientColor{{0, Colors::White}, {1, Colors::White}};
    bool m_IsVertical = true;
    // Tints the graphic's own colour in place of replacing it.
    bool m_IsMultiplyTextColor = false;
};

// In a layout: "0 #FFE27A, 0.6 #FF8FC2, 1 #9C7BFF".
bool ParseField(std::string_view text, GradientImage::Key& key);
