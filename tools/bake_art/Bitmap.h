#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

// Premultiplied pixels, red first, rows from the top.
class Bitmap
{
public:
    using Pixel = std::array<uint8_t, 4>;

    struct Box
    {
        Vec2Int m_Position;
        Vec2Int m_Size;
    };

    static Bitmap ReadPng(const std::string& path);

    Vec2Int Size() const { return m_Size; }
    const std::vector<Pixel>& Pixels() const { return m_Pixels; }
    bool IsOpaque() const;
    // Around all that is not clear, with one clear pixel more where there is one, for the edge to fade into.
    Box UsedBox() const;
    // The box may reach over the edges, which are then repeated.
    Bitmap Cut(const Box& box) const;
    Bitmap Halved() const;

private:
    explicit Bitmap(Vec2Int size);
    const Pixel& Nearest(int x, int y) const;

    Vec2Int m_Size;
    std::vector<Pixel> m_Pixels;
};
