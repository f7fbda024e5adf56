#pragma once

#include "home/views/shop/subscriptions/SubscriptionScreen.h"

// Sells the subscription that makes revives free.
// Parameters: the place it is opened from, as text.
class SubscriptionPanel : public SubscriptionScreen
{
public:
    // For where the store has not been asked, or has no price.
    static constexpr double ListPrice = 2.99;

protected:
    void OnShow(const AnyList& parameters) override;
};
