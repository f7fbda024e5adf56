/*
 * Stands between the game and the in-app store for prices, purchases and their report. A purchase
 * passes through the one global Checkout, whose flag is set before the store is asked and cleared
 * when it answers. Purchase does not report earnings itself; that takes a call to TrackPurchase.
 */
#include "sdk/store/PurchaseManager.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "sdk/core/ZorvEventHandler.h"

namespace Zorvane
{
namespace
{
struct Checkout : Owner
{
    bool m_IsBusy = false;
};

std::string PlainPrice(double price)
{
    return Strings::ToString(price, "F2");
}
} // namespace

std::string PurchaseManager::GetLocalizedPriceString(std::string_view productId, std::string_view defaultPrice)
{
    const std::string fallback(defaultPrice);
    return IsProvided<InAppStore>() ? Provided<InAppStore>().PriceText(productId).value_or(fallback) : fallback;
}

std::string PurchaseManager::GetLocalizedPriceString(std::string_view productId, double defaultPrice)
{
    // With no price from the store, 4.5 reads as "$4.50".
    return GetLocalizedPriceString(productId, "$" + PlainPrice(defaultPrice));
}

bool PurchaseManager::IsPurchasing()
{
    return Global<Checkout>().m_IsBusy;
}

bool PurchaseManager::Purchase(std::string_view productId, Callback<void(const StorePurchase&)> onResult)
{
    Checkout& checkout = Global<Checkout>();
    // Tests and sets the flag in one step. A refused call leaves it set for the purchase under
    // way, and its own onResult is dropped.
    if (std::exchange(checkout.m_IsBusy, true))
        return false;

    const auto finish = [&checkout, onResult = std::move(onResult)](const StorePurchase& purchase) {
        // Cleared before the answer is passed on, so that onResult can start the next purchase.
        checkout.m_IsBusy = false;
        onResult(purchase);
    };
    Provided<InAppStore>().Purchase(productId, {&checkout, finish});
    return true;
}

void PurchaseManager::TrackPurchase(const StorePurchase& purchase)
{
    if (purchase.IsSubscription())
    {
        ZorvEventHandler::SubscriptionTrackEvent(PlainPrice(purchase.m_Price), purchase.m_Currency,
                                                 purchase.m_TransactionId, purchase.m_Receipt);
    }
    else
        ZorvEventHandler::PurchaseTrackEvent(purchase.m_Price, purchase.m_Currency, purchase.m_TransactionId);
}
} // namespace Zorvane
