#pragma once

#include "engine/core/Math.h"

#include <array>

// The file that a folder of art is baked into: a Header, one Record for each sprite, then the pixels of each level as
// a Zstandard frame, so that a sprite costs nothing until it is drawn.
namespace SpritePack
{
// Changes with the layout of the file and with the way pictures are baked.
inline constexpr uint32_t Version = 1;
// Full size, a half, a quarter and an eighth.
inline constexpr int LevelCount = 4;
// Stored pixels have a rim this wide that repeats their edge, so that smoothing never reads a neighbour.
inline constexpr int Rim = 1;
inline constexpr int BytesPerPixel = 4;

struct Header
{
    uint32_t m_Version = Version;
    uint32_t m_Count = 0;
};

struct Level
{
    // What is left when the clear margins are cut off, in this level's pixels from the top left, without the rim.
    Vec2Int m_Position;
    Vec2Int m_Size;
    // Of the premultiplied pixels in the file.
    uint32_t m_Offset = 0;
    uint32_t m_Bytes = 0;
};

struct Record
{
    // From the pack's folder, ended by a zero.
    std::array<char, 96> m_Name{};
    Vec2 m_Size;
    Insets m_Slices;
    // At the first level, before cutting.
    Vec2Int m_Pixels;
    uint32_t m_IsOpaque = 0;
    std::array<Level, LevelCount> m_Levels;
};
} // namespace SpritePack
