#pragma once

#include "app/core/Singleton.h"
#include "app/definitions/GameEnums.h"
#include "engine/core/DateTime.h"

// What the shop sells, and what the player has bought.
class IAPManager : public Singleton<IAPManager>
{
public:
    static constexpr int HammerPrice = 80;
    static constexpr int BombPrice = 200;
    static constexpr int UndoPrice = 80;
    static constexpr int BoostPrice = 160;
    static constexpr int RocketPrice = 240;

    // In coins.
    static int GetPropPrice(PropType kind);

    bool IsPurchaseUser() const;
    // The earliest date if there is none.
    DateTime GetLastPurchaseTime() const;
};
