/*
 * Maps a reward row to the prop enums. The plain members share their numbers with PropType, so a
 * cast is enough for them.
 */
#include "app/definitions/RewardInfo.h"

PropType RewardInfo::RewardType2PropType() const
{
    const bool isProp = m_RewardType >= RewardType::Hammer && m_RewardType <= RewardType::Rocket;
    return isProp ? static_cast<PropType>(m_RewardType) : PropType::Coin;
}

LimitPropType RewardInfo::RewardType2LimitPropType() const
{
    // A cast would not do here: HammerLimit is 101 in RewardType but 1 in LimitPropType, and
    // BombLimit is 102 against 0.
    switch (m_RewardType)
    {
    case RewardType::HammerLimit: return LimitPropType::HammerLimit;
    case RewardType::UndoLimit: return LimitPropType::UndoLimit;
    case RewardType::BoostLimit: return LimitPropType::BoostLimit;
    case RewardType::RocketLimit: return LimitPropType::RocketLimit;
    default: return LimitPropType::BombLimit;
    }
}
