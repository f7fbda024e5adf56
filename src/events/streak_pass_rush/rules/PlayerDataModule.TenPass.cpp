#include "app/storage/PlayerDataModule.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"

void PlayerDataModule::InitTenPass() {}

bool PlayerDataModule::TenPassIsGetPass() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TenPassIsGetPass);
}

void PlayerDataModule::AddTenPassExp(int) {}
