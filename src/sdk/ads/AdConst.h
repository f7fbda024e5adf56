#pragma once

#include "sdk/core/EventManager.h"

#include <cstdint>

namespace Zorvane::AdConst
{
// The user properties that name the strategies in use.
inline constexpr auto RewardedAdUserProperty = "rewarded_ad_version";
inline constexpr auto InterstitialUserProperty = "interstitial_ad_version";

// Milliseconds for which a cached interstitial stays good.
inline constexpr int64_t CACHE_EXPIRED_TIME = 1'800'000;

// The house ads, whose revenue is not real.
inline constexpr auto HouseNetwork = "TavorickAds";

// Storage keys. A history's key takes the format and the entry's index.
inline constexpr auto HISTORY_MAX_REVENUE = "history_max_{0}_revenue_{1}";
inline constexpr auto HISTORY_MAX_REVENUE_DF = "history_max_{0}_revenue_{1}_df";
inline constexpr auto HISTORY_REWARDS_REVENUE = "history_rewards_revenue_csv3";
inline constexpr auto HISTORY_REWARDS_COUNT = "history_rewards_count_csv3";
inline constexpr auto ZORV_BLOCK_INTERSTITIAL = "zorvane_block_interstitial";
inline constexpr auto SESSION_REWARDED_COUNT = EventManager::SESSION_REWARDED_COUNT;
} // namespace Zorvane::AdConst
