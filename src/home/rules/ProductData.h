#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/core/Json.h"

enum class LanguageKey;

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);
// Where a product is sold. Plain coin packs and the subscriptions have None.
NAMED_ENUM(SaleType, None, Sale, PushSwap, PushUndo, PushShuffle, PushHint, BDHint, BDShuffle, BDUndo, BDSwap, Bundle,
           Pass, Offer, EndlessOffer, MidNightOffer);

// One entry of the catalogue. Dialogs and events are given it by value: `parameters[0].As<ProductData>()`.
struct ProductData
{
    std::string m_ID;
    // In English. An offer's title picks its translated one.
    std::string m_Title;
    int m_CoinNum = 0;
    int m_HammerNum = 0;
    int m_BombNum = 0;
    int m_UndoNum = 0;
    int m_BoostNum = 0;
    int m_RocketNum = 0;
    bool m_IsRemoveAds = false;
    // An offer's discount, in percent.
    int m_Rate = 0;
    double m_Price = 0;
    ProductType m_Type = ProductType::Consumable;
    SaleType m_SaleType = SaleType::None;

    // How many of that kind the product holds.
    int Count(PropType kind) const;
    LanguageKey GetTitleKey() const;
    // What to write on its button.
    std::string LocalizedPrice() const;

    JSON_MEMBERS(m_ID, m_Title, m_CoinNum, m_HammerNum, m_BombNum, m_UndoNum, m_BoostNum, m_RocketNum, m_IsRemoveAds,
                 m_Rate, m_Price, m_Type, m_SaleType)
};
