#pragma once

#include "services/InAppStore.h"

namespace Zorvane
{
// The way to the in-app store: its prices, one purchase at a time, and the report of what a purchase earned.
class PurchaseManager
{
public:
    // The default stands in for a price that the store does not have.
    static std::string GetLocalizedPriceString(std::string_view productId, std::string_view defaultPrice);
    static std::string GetLocalizedPriceString(std::string_view productId, double defaultPrice = 0);

    static bool IsPurchasing();
    // False, and no answer, while another purchase is under way.
    static bool Purchase(std::string_view productId, Callback<void(const StorePurchase&)> onResult);
    // Raises the hub's purchase or subscription event.
    static void TrackPurchase(const StorePurchase& purchase);
};
} // namespace Zorvane
