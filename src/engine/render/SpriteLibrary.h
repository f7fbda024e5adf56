#pragma once

#include "engine/render/SpritePack.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

struct SpriteData
{
    std::string m_Name;
    SpritePack::Record m_Record;
    // Counts from 0 over all sprites that are known so far.
    int m_Index = 0;
    bool m_IsGray = false;
    const SpriteData* m_Gray = nullptr;
};

// The baked sprites. The index of a folder's pack is read when one of its sprites is first asked for.
class SpriteLibrary
{
public:
    const SpriteData* Find(std::string_view name);
    std::vector<std::string> AllNames();
    // The pixels of a level with their rim. A damaged pack is a content error and gives clear ones.
    std::vector<uint8_t> ReadPixels(const SpriteData& sprite, int level);

private:
    struct Entry
    {
        SpriteData m_Colored;
        SpriteData m_Gray;
    };

    std::ifstream& OpenPack(std::string_view folder);
    bool ReadIndex(std::ifstream& pack, std::string_view folder);

    // They stay open, so that a running game is not upset when its art is baked again.
    std::map<std::string, std::ifstream, std::less<>> m_Packs;
    std::map<std::string, Entry, std::less<>> m_Sprites;
};
