#pragma once

#include "engine/core/Enum.h"

// The words in which ads are reported to analytics.
namespace Zorvane
{
NAMED_ENUM(AdFormat, INTER, REWARDED, BANNER, APPOPEN);
NAMED_ENUM(AdResult, NotInitialize, NoAd, RemovedAd, Failed, Break, Success, Capping);
NAMED_ENUM(AdLifecycle, Request, Loaded, LoadFailed, Display, DisplayFailed, RevenuePaid, Dismiss);

// Who picks among the ad networks, and the currency they pay in.
inline constexpr auto MediationName = "LocalMediation";
inline constexpr auto RevenueCurrency = "USD";

// The names of the ad events' parameters.
namespace AdParameter
{
inline constexpr auto ad_format = "ad_format";
inline constexpr auto ad_unit_id = "ad_unit_id";
inline constexpr auto ad_platform = "ad_platform";
inline constexpr auto ad_result = "ad_result";
inline constexpr auto ad_reward = "ad_reward";
inline constexpr auto ad_placement = "ad_placement";
inline constexpr auto ad_waterfall = "ad_waterfall";
inline constexpr auto success_num = "success_num";
inline constexpr auto fail_reason = "fail_reason";
inline constexpr auto ad_load_state = "ad_load_state";
inline constexpr auto impression_scene = "impression_scene";
inline constexpr auto request_key = "request_key";
inline constexpr auto placement_id = "placement_id";
inline constexpr auto ad_storage_time = "ad_storage_time";
inline constexpr auto cache = "cache";
inline constexpr auto error_massage = "error_massage";
inline constexpr auto network_id = "network_id";
inline constexpr auto network_name = "network_name";
inline constexpr auto rewarded = "rewarded";
inline constexpr auto impression_time = "impression_time";
} // namespace AdParameter

// A load that was asked for, was filled or has failed.
struct AdRequestReport
{
    AdFormat format = AdFormat::INTER;
    // The unit or floor asked for.
    std::string waterfallConfig{};
    std::string requestType{};
    std::string requestKey{};
    // How many ads are ready; left out when negative.
    int cacheSize = -1;
    std::string failReason{};
    std::string waterfall{};
};

// An ad that was shown, or was meant to be.
struct AdReport
{
    std::string unitId{};
    // The network's name.
    std::string source{};
    // "INTER", "REWARDED", "APPOPEN", or a banner's own format.
    std::string format{};
    std::string placement{};
    std::string waterfall{};
    std::string requestKey{};
    // What a rewarded ad is watched for, as JSON.
    std::string rewardData{};
    // In US dollars.
    double revenue = 0;
    bool isRewardReceived = false;
    std::string failReason{};
    // How many ads are ready; left out when negative.
    int cacheSize = -1;
    // In milliseconds: how long the ad lay ready, and how long it was on the screen.
    int storageTime = 0;
    int impressionTime = 0;
};
} // namespace Zorvane
