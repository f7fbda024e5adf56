#pragma once

#include "engine/render/SpritePack.h"

#include <filesystem>
#include <optional>
#include <string>

class Bitmap;

struct BakedSprite
{
    // Its offsets count from the start of m_Frames.
    SpritePack::Record m_Record;
    std::string m_Frames;
};

// Turns SVG files into the levels of sprites, unless the cache already holds them. Safe to share between threads.
class SpriteBaker
{
public:
    SpriteBaker(std::string converter, std::filesystem::path cacheFolder);

    // Throws with the reason if that cannot be done.
    BakedSprite Bake(const std::filesystem::path& svg) const;

private:
    Bitmap Rasterise(const std::filesystem::path& svg, Vec2Int pixels) const;

    std::string m_Converter;
    std::filesystem::path m_CacheFolder;
};

template <class T>
std::string BytesOf(const T& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Nobody ever finds the file half written.
bool ReplaceFile(const std::filesystem::path& path, const std::string& content);
