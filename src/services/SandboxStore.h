#pragma once

#include "services/InAppStore.h"
#include "services/ServiceBehaviour.h"

// A store that charges nothing. It sells the catalogue in dollars, and notes each sale in logs/store.jsonl. The setting
// "store.subscription_days" says which products are subscriptions and how long they last; they do not renew.
class SandboxStore : public InAppStore, public Owner
{
public:
    SandboxStore();

    std::optional<std::string> PriceText(std::string_view productId) const override;
    void Purchase(std::string_view productId, Callback<void(const StorePurchase&)> onResult) override;

private:
    struct Listing
    {
        std::string m_ID;
        std::string m_Title;
        double m_Price = 0;

        JSON_MEMBERS(m_ID, m_Title, m_Price)
    };

    const Listing* Find(std::string_view productId) const;
    void Decide(const Listing& listing, bool isConfirmed, Callback<void(const StorePurchase&)> onResult) const;
    StorePurchase Sell(const Listing& listing) const;

    std::vector<Listing> m_Listings;
    ServiceBehaviour m_Behaviour{"store"};
};
