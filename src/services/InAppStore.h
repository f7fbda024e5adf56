#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

#include <optional>

// How a request to buy ended. All but the result and the product are set only for a completed one.
struct StorePurchase
{
    enum class Result
    {
        Completed,
        Cancelled,
        Failed,
    };

    Result m_Result = Result::Failed;
    std::string m_ProductId;
    std::string m_TransactionId;
    std::string m_Receipt;
    double m_Price = 0;
    std::string m_Currency;
    // How long a subscription lasts; zero for any other product.
    TimeSpan m_Period;

    bool IsSubscription() const { return m_Period > TimeSpan::Zero(); }
};

// The shop of the platform, which knows the prices and takes the money.
class InAppStore
{
public:
    // The table of products, from which the store takes their ids, titles and prices.
    static constexpr auto Catalogue = "Prefab/products";

    virtual ~InAppStore() = default;

    // As the player should read it; nothing for a product that is not on sale.
    virtual std::optional<std::string> PriceText(std::string_view productId) const = 0;
    // Lets the player confirm, and answers once. One purchase runs at a time: wait for the answer.
    virtual void Purchase(std::string_view productId, Callback<void(const StorePurchase&)> onResult) = 0;
};
