#pragma once

#include "home/views/shop/subscriptions/SubscriptionSuccessDialog.h"

// The thanks for the ad-free subscription, after which the video buttons get their badges.
class ADFreePrivilegeSuccessDialog : public SubscriptionSuccessDialog
{
protected:
    void OnCloseOver() override;
};
