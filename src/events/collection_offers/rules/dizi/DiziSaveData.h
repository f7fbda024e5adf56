#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

NAMED_ENUM(ActivitieState, None, Ing, Finish);

// One day of the Dizi event, as it is stored.
struct DiziSaveData
{
    static constexpr int NoLevel = -1;

    // The level-complete screen may still open the dialog by itself.
    bool m_CanShowClaimDialog = true;
    ActivitieState m_State = ActivitieState::None;
    DateTime m_StartTime;
    // Seconds of play that no step has used up yet.
    int m_Online = 0;
    // The last step claimed, and the last that play time has paid for.
    int m_ClaimLevel = NoLevel;
    int m_SettlementLevel = NoLevel;
    DateTime m_LastClaimOnlineTime;

    bool HasClaimableStep() const { return m_ClaimLevel < m_SettlementLevel; }
    bool IsSound() const;
    // Stores it and makes it the manager's record.
    void SaveData() const;

    JSON_MEMBERS(m_CanShowClaimDialog, m_State, m_StartTime, m_Online, m_ClaimLevel, m_SettlementLevel,
                 m_LastClaimOnlineTime)
};
