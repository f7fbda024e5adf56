/*
 * Answers from one catalogue entry how much of a prop it holds, which translated title it gets and
 * what its price text is. The price text comes from the purchase manager, which is given the
 * entry's id and price.
 */
#include "home/rules/ProductData.h"

#include "app/localisation/LanguageKey.h"
#include "sdk/store/PurchaseManager.h"

int ProductData::Count(PropType kind) const
{
    switch (kind)
    {
    case PropType::Coin: return m_CoinNum;
    case PropType::Hammer: return m_HammerNum;
    case PropType::Bomb: return m_BombNum;
    case PropType::Undo: return m_UndoNum;
    case PropType::Boost: return m_BoostNum;
    case PropType::Rocket: return m_RocketNum;
    }
    // The purchase dialog leaves out kinds with a count of 0.
    return 0;
}

LanguageKey ProductData::GetTitleKey() const
{
    static constexpr std::pair<std::string_view, LanguageKey> Titles[] = {
        {"Beginner Offer", LanguageKey::beginner_offer}, {"Advance Offer", LanguageKey::advance_offer},
        {"Special Offer", LanguageKey::special_offer},   {"Master Offer", LanguageKey::master_offer},
        {"Ultimate Offer", LanguageKey::ultimate_offer}, {"Super Offer", LanguageKey::super_offer},
    };
    // The title must match exactly, capitals included; one that is not in the table gets the
    // weekend title.
    for (const auto& [title, key] : Titles)
        if (title == m_Title)
            return key;
    return LanguageKey::weekend_offer;
}

std::string ProductData::LocalizedPrice() const
{
    return Zorvane::PurchaseManager::GetLocalizedPriceString(m_ID, m_Price);
}
