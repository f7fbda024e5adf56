#pragma once

#include "home/views/shop/subscriptions/SubscriptionScreen.h"

// Sells the subscription that gives the videos' rewards without the videos.
class ADFreePrivilegeDialog : public SubscriptionScreen
{
protected:
    void OnShow(const AnyList& parameters) override;
};
