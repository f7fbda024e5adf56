/*
 * Turns the level and picture pairs read from a layout into a map. Init must run after the fields
 * are bound and before the first GetLevelSprite, which finds nothing until then.
 */
#include "events/collection_offers/rules/carnival/NumberCarnivalSpriteAsset.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(NumberCarnivalSpriteAsset);

bool ParseField(std::string_view text, NumberCarnivalSpriteData& entry)
{
    // Only the first colon splits, so the picture's name may hold more.
    const size_t colon = text.find(':');
    return colon != std::string_view::npos && ParseField(text.substr(0, colon), entry.Level) &&
           ParseField(text.substr(colon + 1), entry.Spr);
}

void NumberCarnivalSpriteAsset::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Entries);
}

void NumberCarnivalSpriteAsset::Init()
{
    for (const NumberCarnivalSpriteData& entry : m_Entries)
        m_SpriteByLevel[entry.Level] = entry.Spr;
}

Sprite NumberCarnivalSpriteAsset::GetLevelSprite(int level) const
{
    const auto found = m_SpriteByLevel.find(level);
    return found != m_SpriteByLevel.end() ? found->second : Sprite();
}
