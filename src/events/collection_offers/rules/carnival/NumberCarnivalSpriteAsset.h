#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

struct NumberCarnivalSpriteData
{
    int Level = 0;
    Sprite Spr;
};

// In a layout: "3:icons/bomb_limit".
bool ParseField(std::string_view text, NumberCarnivalSpriteData& entry);

// The pictures of the number carnival's rewards, as its layout lists them.
class NumberCarnivalSpriteAsset : public Component
{
public:
    static constexpr auto Path = "Prefab/Assets/NumberCarnivalSpriteAsset";

    // A later entry for a level replaces an earlier one.
    void Init();
    // Empty for a level without a picture.
    Sprite GetLevelSprite(int level) const;

protected:
    void Bind(Fields& fields) override;

private:
    std::vector<NumberCarnivalSpriteData> m_Entries;
    std::map<int, Sprite> m_SpriteByLevel;
};
