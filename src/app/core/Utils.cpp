/*
 * Helpers without state of their own over the clock, the settings and the screen size, with a
 * colour parser that tries names before other notations.
 */
#include "app/core/Utils.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace
{
constexpr int EpochYear = 2023;
constexpr float PhoneAspectRatio = 1.66f;

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};
} // namespace

int Utils::Timestamp()
{
    // Integer division cuts off part of a second. An int of seconds counted from 2023 lasts until
    // 2091.
    return SaturatingCast<int>((Clock::Now() - DateTime(EpochYear, 1, 1)).Ticks() / TimeSpan::TicksPerSecond);
}

Color Utils::StringToColor(std::string_view text)
{
    for (const auto& [name, rgb] : NamedColors)
    {
        if (Strings::EqualsIgnoreCase(text, name))
            return Color::FromRgb(rgb);
    }
    // Reached when no name matched. Text that cannot be parsed gives the same result as a colour
    // that really is clear.
    Color color;
    return ParseField(text, color) ? color : Colors::Clear;
}

bool Utils::IsPC()
{
    const bool isPC = Settings::Flag("is_pc");
    Log::Info(Format("IsPC: {0}", isPC));
    return isPC;
}

bool Utils::IsPad()
{
    const Vec2Int size = World::Instance().ScreenSize();
    // A portrait screen of 1080 by 1920 is no pad, as 1920 is above 1792.8; 1536 by 2048 is one.
    // Landscape sizes count as pads too.
    return size.y < size.x * PhoneAspectRatio;
}
