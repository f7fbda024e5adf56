/*
 * Loads a PNG as premultiplied pixels and trims, cuts and halves the result. Pixel reads that may
 * cross an edge go through Nearest, which is why Cut and Halved need no bounds checks of their
 * own. Each operation returns a new bitmap and leaves its source as it was.
 */
#include "Bitmap.h"

#include <png.h>
#include <stdexcept>

namespace
{
constexpr int AlphaChannel = 3;
}

Bitmap::Bitmap(Vec2Int size) : m_Size(size), m_Pixels(static_cast<size_t>(size.x) * size.y) {}

Bitmap Bitmap::ReadPng(const std::string& path)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, bitmap.m_Pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);

    for (Pixel& pixel : bitmap.m_Pixels)
        for (int channel = 0; channel < AlphaChannel; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[AlphaChannel] + 127) / 255);
    return bitmap;
}

bool Bitmap::IsOpaque() const
{
    return std::ranges::all_of(m_Pixels, [](const Pixel& pixel) { return pixel[AlphaChannel] == 255; });
}

Bitmap::Box Bitmap::UsedBox() const
{
    // Both start beyond the opposite edge, so the first used pixel replaces them. If last stays
    // negative, nothing was used, and a single pixel stands for the empty picture.
    Vec2Int first = m_Size;
    Vec2Int last{-1, -1};
    for (int y = 0; y < m_Size.y; ++y)
        for (int x = 0; x < m_Size.x; ++x)
            if (Nearest(x, y)[AlphaChannel] != 0)
            {
                first = {std::min(first.x, x), std::min(first.y, y)};
                last = {std::max(last.x, x), y};
            }
    if (last.x < 0)
        return {{0, 0}, {1, 1}};

    const Vec2Int begin{std::max(first.x - 1, 0), std::max(first.y - 1, 0)};
    // The end is exclusive, hence 2 for the pixel itself and the clear one after it. Used columns
    // 3 to 5 of 10 give 2 to 7, a width of 5.
    const Vec2Int end{std::min(last.x + 2, m_Size.x), std::min(last.y + 2, m_Size.y)};
    return {begin, end - begin};
}

Bitmap Bitmap::Cut(const Box& box) const
{
    Bitmap cut(box.m_Size);
    auto pixel = cut.m_Pixels.begin();
    for (int y = 0; y < box.m_Size.y; ++y)
        for (int x = 0; x < box.m_Size.x; ++x)
            *pixel++ = Nearest(box.m_Position.x + x, box.m_Position.y + y);
    return cut;
}

Bitmap Bitmap::Halved() const
{
    // Odd sizes round up, so 5 becomes 3, and the last column is averaged with its own repeat.
    Bitmap half({(m_Size.x + 1) / 2, (m_Size.y + 1) / 2});
    auto pixel = half.m_Pixels.begin();
    for (int y = 0; y < m_Size.y; y += 2)
        for (int x = 0; x < m_Size.x; x += 2, ++pixel)
        {
            const Pixel four[] = {Nearest(x, y), Nearest(x + 1, y), Nearest(x, y + 1), Nearest(x + 1, y + 1)};
            for (int c = 0; c <= AlphaChannel; ++c)
                (*pixel)[c] = static_cast<uint8_t>((four[0][c] + four[1][c] + four[2][c] + four[3][c] + 2) / 4);
        }
    return half;
}

const Bitmap::Pixel& Bitmap::Nearest(int x, int y) const
{
    return m_Pixels[std::clamp(y, 0, m_Size.y - 1) * m_Size.x + std::clamp(x, 0, m_Size.x - 1)];
}
