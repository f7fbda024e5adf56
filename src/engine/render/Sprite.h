#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

struct SpriteData;

// A baked picture, named after its source: resources/art/icons/coin.svg is "icons/coin". Cheap to copy.
class Sprite
{
public:
    Sprite() = default;
    // An unknown name is a content error and gives an empty sprite.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    // Of all sprites, sorted.
    static std::vector<std::string> AllNames();

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    // In canvas units.
    Vec2 Size() const;
    // The nine-slice borders; all zero for a plain sprite.
    Insets Slices() const;
    // The same picture without its colours.
    Sprite Gray() const;
    const SpriteData* Data() const { return m_Data; }

private:
    const SpriteData* m_Data = nullptr;
};

// In a layout: the sprite's name; an empty text or "none" for no sprite.
bool ParseField(std::string_view text, Sprite& sprite);
