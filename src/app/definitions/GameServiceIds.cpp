/*
 * Builds the ids that the game service knows: leaderboard ids come straight from the settings, and
 * counter ids are the settings' prefix followed by a lower-case name.
 */
#include "app/definitions/GameServiceIds.h"

#include "app/definitions/ResourceType.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"

namespace
{
std::string EventId(std::string_view name)
{
    return Settings::Text("game_service.event_prefix") + Strings::ToLower(name);
}
} // namespace

std::string GameServiceIds::StarLeaderboard()
{
    return Settings::Text("game_service.star_leaderboard");
}

std::string GameServiceIds::NormalLeaderboard()
{
    return Settings::Text("game_service.normal_leaderboard");
}

std::string GameServiceIds::HeroLeaderboard()
{
    return Settings::Text("game_service.hero_leaderboard");
}

std::string GameServiceIds::SpendEvent(PropType kind, std::string_view place)
{
    if (kind != PropType::Coin)
        return EventId(Format("{0}_used", kind));
    // A place that names a prop keeps its own counter, so Hammer gives coin_spent_on_hammer after
    // the prefix. A place that is no PropType name, or is Coin itself, counts as other.
    const bool boughtProp = ParseEnum<PropType>(place).value_or(PropType::Coin) != PropType::Coin;
    return EventId(Format("coin_spent_on_{0}", boughtProp ? place : "other"));
}

std::optional<std::string> GameServiceIds::SourceEvent(PropType kind, std::string_view type)
{
    // Props bought with coins are followed, but the Coin type on coins themselves is not.
    const bool isFollowed = type == ResourceType::Video || type == ResourceType::IAP || type == ResourceType::Reward ||
                            (type == ResourceType::Coin && kind != PropType::Coin);
    if (!isFollowed || EnumName(kind).empty())
        return std::nullopt;
    return EventId(Format("{0}_from_{1}", kind, type));
}
