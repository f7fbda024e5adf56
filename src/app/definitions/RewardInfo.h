#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/Json.h"

// One row of a reward table.
struct RewardInfo
{
    RewardType m_RewardType = RewardType::Coin;
    // Coins or props; for a timed reward, the amount that PlayerDataModule::AddProp takes.
    int m_Count = 0;
    int m_Rate = 0;

    bool operator==(const RewardInfo&) const = default;

    bool IsTimed() const { return m_RewardType >= RewardType::DoubleLimit && m_RewardType <= RewardType::RocketLimit; }
    // Coin for a row that is not a prop.
    PropType RewardType2PropType() const;
    // BombLimit for a row that is not a timed prop, the double reward included.
    LimitPropType RewardType2LimitPropType() const;

    JSON_MEMBERS(m_RewardType, m_Count, m_Rate)
};

// One line of a reward's description.
struct RewardMessage
{
    RewardType m_RewardType = RewardType::Coin;
    std::string m_Message;
};
