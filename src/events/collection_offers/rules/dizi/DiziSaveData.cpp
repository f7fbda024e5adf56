/*
 * Checks a stored day of the Dizi event for sense, and saves a day to storage and manager
 * together.
 */
#include "events/collection_offers/rules/dizi/DiziSaveData.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"

bool DiziSaveData::IsSound() const
{
    // Claims may trail settled steps but not pass them, and both stay below the number of rewards.
    return !EnumName(m_State).empty() && m_Online >= 0 && NoLevel <= m_ClaimLevel &&
           m_ClaimLevel <= m_SettlementLevel &&
           m_SettlementLevel < std::ssize(DiziManager::Instance().GetOnlineRewardDataList());
}

void DiziSaveData::SaveData() const
{
    PlayerPrefsUtil::Set(GameDefine::DiziSaveData, *this);
    DiziManager::Instance().SetCurOnlineSaveData(*this);
}
