/*
 * Maps each kind of reward to a sprite path through one table, with a column for each enumeration
 * that can ask. Lookups that find no row end at the coin, which has no row of its own.
 */
#include "app/ui/RewardIcons.h"

#include <algorithm>

namespace
{
struct Icon
{
    RewardType m_Stock;
    RewardType m_Timed;
    LimitPropType m_Limit;
    std::string_view m_Plain;
    std::string_view m_Marked;
};

constexpr std::string_view CoinIcon = "icons/coin";
// DoubleLimit exists only as a timed reward, so it fills both reward columns and has the same
// picture with and without the mark.
constexpr Icon Icons[] = {
    {RewardType::Hammer, RewardType::HammerLimit, LimitPropType::HammerLimit, "icons/hammer", "icons/hammer_limit"},
    {RewardType::Bomb, RewardType::BombLimit, LimitPropType::BombLimit, "icons/bomb", "icons/bomb_limit"},
    {RewardType::Undo, RewardType::UndoLimit, LimitPropType::UndoLimit, "icons/undo", "icons/undo_limit"},
    {RewardType::Boost, RewardType::BoostLimit, LimitPropType::BoostLimit, "icons/boost", "icons/boost_limit"},
    {RewardType::Rocket, RewardType::RocketLimit, LimitPropType::RocketLimit, "icons/rocket", "icons/rocket_limit"},
    {RewardType::DoubleLimit, RewardType::DoubleLimit, LimitPropType::DoubleLimit, "icons/double_reward",
     "icons/double_reward"},
};
} // namespace

Sprite RewardIcons::Of(PropType kind)
{
    // The cast needs each PropType to have the same number as its RewardType.
    return Plain(static_cast<RewardType>(kind));
}

Sprite RewardIcons::Of(LimitPropType kind)
{
    const auto icon = std::ranges::find(Icons, kind, &Icon::m_Limit);
    return Sprite::Load(icon != std::end(Icons) ? icon->m_Marked : CoinIcon);
}

Sprite RewardIcons::Of(RewardType kind)
{
    // Only the timed column is searched, so HammerLimit gives "icons/hammer_limit", while Hammer
    // falls through to Plain and gives "icons/hammer".
    const auto icon = std::ranges::find(Icons, kind, &Icon::m_Timed);
    return icon != std::end(Icons) ? Sprite::Load(icon->m_Marked) : Plain(kind);
}

Sprite RewardIcons::Plain(RewardType kind)
{
    const auto icon =
        std::ranges::find_if(Icons, [kind](const Icon& each) { return kind == each.m_Stock || kind == each.m_Timed; });
    return Sprite::Load(icon != std::end(Icons) ? icon->m_Plain : CoinIcon);
}
