#include "home/rules/IAPManager.h"

#include "app/storage/PlayerPrefsUtil.h"

int IAPManager::GetPropPrice(PropType kind)
{
    switch (kind)
    {
    case PropType::Coin: return 1;
    case PropType::Hammer: return HammerPrice;
    case PropType::Bomb: return BombPrice;
    case PropType::Undo: return UndoPrice;
    case PropType::Boost: return BoostPrice;
    case PropType::Rocket: return RocketPrice;
    }
    return 0;
}

bool IAPManager::IsPurchaseUser() const
{
    return PlayerPrefsUtil::GetBool("PurchaseUser");
}

DateTime IAPManager::GetLastPurchaseTime() const
{
    return IsPurchaseUser() ? PlayerPrefsUtil::GetDateTime("LastPurchaseTime", DateTime::MinValue())
                            : DateTime::MinValue();
}
