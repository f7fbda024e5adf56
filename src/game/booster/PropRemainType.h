#pragma once

#include "engine/core/Enum.h"

// How a booster is paid for: not at all while they are locked, from the stock, during free time, with a video, or by
// the ad-free subscription.
NAMED_ENUM(PropRemainType, None, Num, Free, Ad, Subscription_Ad);
