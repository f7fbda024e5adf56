#include "app/storage/PlayerDataModule.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"

bool PlayerDataModule::IsNumberCarnivalTurnOn() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::IsNumberCarnivalTurnOn);
}

int PlayerDataModule::NumberCarnivalNum() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::NumberCarnivalCurrentNum);
}

void PlayerDataModule::AddNumberCarnivalArcadeAmount(int count)
{
    if (count > 0)
        PlayerPrefsUtil::AddInt(GameDefine::NumberCarnivalArcadeAmount, count);
}
