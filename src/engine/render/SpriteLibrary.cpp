/*
 * Finds baked sprites by name and reads their pixels on demand. Find and AllNames go through
 * OpenPack, which reads a folder's index once and keeps the stream. ReadPixels later seeks in that
 * same stream and decompresses a single level. Coloured and gray variants share one record and the
 * same stored pixels; the gray is worked out after reading.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

#include <zstd.h>

namespace
{
constexpr std::string_view PackExtension = ".sprites";

std::string_view FolderOf(std::string_view spriteName)
{
    // "icons/coin" gives "icons"; a name without a slash is taken whole.
    return spriteName.substr(0, spriteName.find('/'));
}

std::string PackPath(std::string_view folder)
{
    return "art/" + std::string(folder) + std::string(PackExtension);
}

// Copies raw bytes, so T must be a plain struct laid out exactly as in the file.
template <class T>
bool Read(std::ifstream& file, T& value)
{
    return file.read(reinterpret_cast<char*>(&value), sizeof value).good();
}

void RemoveColor(std::vector<uint8_t>& pixels)
{
    for (size_t i = 0; i < pixels.size(); i += SpritePack::BytesPerPixel)
    {
        // The weights add up to 256, so white stays 255. Alpha is left alone, and as the average
        // of premultiplied channels the result cannot exceed it.
        const int brightness = (77 * pixels[i] + 150 * pixels[i + 1] + 29 * pixels[i + 2]) / 256;
        pixels[i] = pixels[i + 1] = pixels[i + 2] = static_cast<uint8_t>(brightness);
    }
}
} // namespace

const SpriteData* SpriteLibrary::Find(std::string_view name)
{
    OpenPack(FolderOf(name));
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second.m_Colored;
}

std::vector<std::string> SpriteLibrary::AllNames()
{
    // m_Sprites knows only the packs opened so far, so all of them are opened before names are
    // collected.
    for (const std::string& path : Resources::List("art"))
        if (path.ends_with(PackExtension))
            OpenPack(Paths::Stem(path));

    std::vector<std::string> names;
    names.reserve(m_Sprites.size());
    for (const auto& [name, entry] : m_Sprites)
        names.push_back(name);
    return names;
}

std::vector<uint8_t> SpriteLibrary::ReadPixels(const SpriteData& sprite, int level)
{
    using namespace SpritePack;
    const Level& stored = sprite.m_Record.m_Levels[level];
    std::vector<char> frame(stored.m_Bytes);
    std::ifstream& pack = OpenPack(FolderOf(sprite.m_Name));
    // An earlier read that hit the end leaves its error flags set, and the read below would then
    // fail at once.
    pack.clear();
    pack.seekg(stored.m_Offset).read(frame.data(), std::ssize(frame));

    // The stored size excludes the rim: 10 by 6 pixels take 12 * 8 * 4 = 384 bytes.
    std::vector<uint8_t> pixels((stored.m_Size.x + 2 * Rim) * (stored.m_Size.y + 2 * Rim) * BytesPerPixel);
    // Zstandard reports errors as huge sizes, so one comparison catches both a broken frame and
    // one that is too short.
    if (ZSTD_decompress(pixels.data(), pixels.size(), frame.data(), frame.size()) != pixels.size())
    {
        Log::ContentError(PackPath(FolderOf(sprite.m_Name)), "the pixels of " + sprite.m_Name + " are damaged");
        // A failed decompression may have written some of the pixels already.
        std::ranges::fill(pixels, 0);
    }
    if (sprite.m_IsGray)
        RemoveColor(pixels);
    return pixels;
}

std::ifstream& SpriteLibrary::OpenPack(std::string_view folder)
{
    if (const auto known = m_Packs.find(folder); known != m_Packs.end())
        return known->second;

    // The entry is made before the file is looked for, so a missing pack is remembered as an
    // unopened stream and not searched for again.
    std::ifstream& pack = m_Packs[std::string(folder)];
    if (const std::optional<std::string> path = Resources::Locate(PackPath(folder)))
    {
        pack.open(*path, std::ios::binary);
        if (!ReadIndex(pack, folder))
            Log::ContentError(PackPath(folder), "the pack is damaged or was baked for another version");
    }
    return pack;
}

bool SpriteLibrary::ReadIndex(std::ifstream& pack, std::string_view folder)
{
    SpritePack::Header header;
    if (!Read(pack, header) || header.m_Version != SpritePack::Version)
        return false;

    for (uint32_t i = 0; i < header.m_Count; ++i)
    {
        SpritePack::Record record;
        // The name is read as a C string below, and without a final zero that would run past the
        // array. Records before the bad one stay known.
        if (!Read(pack, record) || record.m_Name.back() != '\0')
            return false;
        const std::string name = std::string(folder) + "/" + record.m_Name.data();
        // Must be counted before the entry is inserted. Each sprite takes two numbers: the third
        // gets 4 for its colours and 5 for its gray.
        const int index = 2 * static_cast<int>(m_Sprites.size());
        Entry& entry = m_Sprites[name];
        // Map entries never move, so this pointer and those that Find gives out hold while further
        // packs are added.
        entry.m_Colored = {name, record, index, false, &entry.m_Gray};
        entry.m_Gray = {name, record, index + 1, true, &entry.m_Gray};
    }
    return true;
}
