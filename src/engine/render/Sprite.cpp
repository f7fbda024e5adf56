/*
 * A sprite is a thin handle to data that the global SpriteLibrary owns. Its accessors fall back to
 * empty values when the handle is empty, so callers may ask without checking first.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

Sprite Sprite::Load(std::string_view name)
{
    Sprite sprite;
    sprite.m_Data = Global<SpriteLibrary>().Find(name);
    if (!sprite)
        Log::ContentError("art/" + std::string(name) + ".svg", "there is no such sprite");
    return sprite;
}

bool Sprite::Exists(std::string_view name)
{
    return Global<SpriteLibrary>().Find(name) != nullptr;
}

std::vector<std::string> Sprite::AllNames()
{
    return Global<SpriteLibrary>().AllNames();
}

std::string_view Sprite::Name() const
{
    return m_Data ? m_Data->m_Name : std::string_view();
}

Vec2 Sprite::Size() const
{
    return m_Data ? m_Data->m_Record.m_Size : Vec2{};
}

Insets Sprite::Slices() const
{
    return m_Data ? m_Data->m_Record.m_Slices : Insets{};
}

Sprite Sprite::Gray() const
{
    Sprite gray;
    // The library lets a gray sprite point to itself, so Gray() of a gray sprite changes nothing.
    gray.m_Data = m_Data ? m_Data->m_Gray : nullptr;
    return gray;
}

bool ParseField(std::string_view text, Sprite& sprite)
{
    const bool isNone = text.empty() || text == "none";
    // Exists() is asked first because Load() would log an error; here an unknown name only yields
    // false and an empty sprite.
    sprite = !isNone && Sprite::Exists(text) ? Sprite::Load(text) : Sprite();
    return isNone || sprite;
}
