/*
 * Holds the SDK's built-in remote values and reads the current ones as text, number or switch.
 * SdkDefaults pairs keys with defaults, which Initialization registers with the service; the named
 * accessors read such keys through the typed getters. Those getters all end in GetStringValue, the
 * one place that asks the service. No copy is kept, so a newly activated value is seen at the next
 * call.
 */
#include "sdk/core/FirebaseRemoteConfig.h"

#include "engine/core/Saturate.h"
#include "engine/core/Strings.h"
#include "sdk/core/ValueMap.h"
#include "services/RemoteConfigService.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
// One JSON array in adjacent literals, so each piece but the last must end with the comma inside
// its text. The digits in a name give the threshold, with the point after the first: `0003` is
// 0.003, `002` is 0.02 and `01` is 0.1. The two names without digits both use 0.01.
constexpr auto default_ads_troas_config = R"([{"event_name":"aeo_troas_iap","thresold_float":0.01},)"
                                          R"({"event_name":"aeo_troas","thresold_float":0.01},)"
                                          R"({"event_name":"aeo_troas_0003","thresold_float":0.003},)"
                                          R"({"event_name":"aeo_troas_0005","thresold_float":0.005},)"
                                          R"({"event_name":"aeo_troas_002","thresold_float":0.02},)"
                                          R"({"event_name":"aeo_troas_003","thresold_float":0.03},)"
                                          R"({"event_name":"aeo_troas_004","thresold_float":0.04},)"
                                          R"({"event_name":"aeo_troas_005","thresold_float":0.05},)"
                                          R"({"event_name":"aeo_troas_006","thresold_float":0.06},)"
                                          R"({"event_name":"aeo_troas_008","thresold_float":0.08},)"
                                          R"({"event_name":"aeo_troas_01","thresold_float":0.1}])";

// Two rules may count the same thing: `Interstitial` has one at 10 with a reset period of 24, and
// one at 30 that names no period. The ids are names from AccrueEventId.
constexpr auto default_count_event_config =
    R"([{"id":"Rewarded","event_name":"aeo_daily_rewarded","fb_map_event":"AddedToCart",)"
    R"("is_single":true,"event_reset_period":24,"thresold_int":4},)"
    R"({"id":"Interstitial","event_name":"aeo_daily_interstitial","fb_map_event":"AddedToWishlist",)"
    R"("is_single":true,"event_reset_period":24,"thresold_int":10},)"
    R"({"id":"Interstitial","event_name":"inter_impression","is_single":true,"thresold_int":30}])";

constexpr auto default_session_event_config =
    R"([{"event_name":"day1_rentention","time_begin":"1","time_end":"2","is_single":true,"is_date":true}])";

// A single object, where the other rule lists are arrays. Each list of names has seven entries, as
// many as its threshold of 7.
constexpr auto default_active_event_config =
    R"({"accrue_days_threshold":7,"consecutive_days_threshold":7,)"
    R"("gg_accrue_event_name":["gg_active_days_1","gg_active_days_2","gg_active_days_3","gg_active_days_4",)"
    R"("gg_active_days_5","gg_active_days_6","gg_active_days_7"],)"
    R"("gg_consecutive_event_name":["gg_consecutive_active_days_1","gg_consecutive_active_days_2",)"
    R"("gg_consecutive_active_days_3","gg_consecutive_active_days_4","gg_consecutive_active_days_5",)"
    R"("gg_consecutive_active_days_6","gg_consecutive_active_days_7"]})";

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [text](std::string_view word) { return Strings::EqualsIgnoreCase(text, word); });
}
} // namespace

ValueMap FirebaseRemoteConfig::SdkDefaults()
{
    // `default_interstitial_cache_size` is itself a key, and its default has the doubled prefix.
    // `aeo_tcpa` and `top_ads_config` stand for the keys `ads_tcpa_config` and `ads_config_info`.
    // Types can be mixed because Initialization turns each value into text.
    return {
        {inter_block_config, ""},
        {inter_config_with_lifecycle, ""},
        {history_ad_cache_size, default_history_ad_cache_size},
        {default_interstitial_cache_size, default_default_interstitial_cache_size},
        {banner_logic_config, default_banner_logic_config},
        {interstitial_logic_config, default_interstitial_logic_config},
        {rewarded_ad_user_layer, ""},
        {rewarded_ad_request_step, default_rewarded_ad_request_step},
        {rewarded_ad_cache_max, default_rewarded_ad_cache_max},
        {rewarded_ad_cache_min, default_rewarded_ad_cache_min},
        {rewarded_ad_cs_config, default_rewarded_ad_cs_config},
        {app_upgrade_config, ""},
        {fullscreen_ad_fb_config, ""},
        {app_distribution_config, ""},
        {daily_fullscreen_iap, default_daily_fullscreen_iap},
        {aeo_tcpa, ""},
        {aeo_troas, default_ads_troas_config},
        {count_event_config, default_count_event_config},
        {session_event_config, default_session_event_config},
        {active_event_config, default_active_event_config},
        {top_ads_config, ""},
        {banner_enable, default_banner_state},
        {ads_single_interstitial_test, false},
        {ads_single_rewarded_test, false},
    };
}

std::string FirebaseRemoteConfig::GetStringValue(std::string_view key, std::string_view defaultValue)
{
    // With a service, its answer is returned even if empty, and `defaultValue` plays no part. A
    // changed default therefore has to reach SdkDefaults too.
    return IsProvided<RemoteConfigService>() ? Provided<RemoteConfigService>().GetValue(key)
                                             : std::string(defaultValue);
}

int64_t FirebaseRemoteConfig::GetLongValue(std::string_view key, int64_t defaultValue)
{
    // The text is read without a default, so a missing service and a text that is no number end in
    // the same fallback: `12` gives 12, `many` gives `defaultValue`.
    return Strings::ParseLong(GetStringValue(key)).value_or(defaultValue);
}

int FirebaseRemoteConfig::GetIntValue(std::string_view key, int defaultValue)
{
    // Clamped after a 64-bit read, so 3000000000 becomes 2147483647 instead of wrapping.
    return SaturatingCast<int>(GetLongValue(key, defaultValue));
}

double FirebaseRemoteConfig::GetDoubleValue(std::string_view key, double defaultValue)
{
    return Strings::ParseDouble(GetStringValue(key)).value_or(defaultValue);
}

bool FirebaseRemoteConfig::GetBoolValue(std::string_view key, bool defaultValue)
{
    // The default goes in as text so that, without a service, it reads back as itself and not as
    // the empty text, which is false.
    const std::string text = GetStringValue(key, Strings::ToString(defaultValue));
    if (IsOneOf(text, {"1", "true", "t", "yes", "y", "on"}))
        return true;
    // An unknown word keeps the default: `maybe` is true if the default is true, else false. `off`
    // gives false with either default.
    return defaultValue && !IsOneOf(text, {"0", "false", "f", "no", "n", "off", ""});
}

bool FirebaseRemoteConfig::IsSingleInterstitialId()
{
    return GetBoolValue(ads_single_interstitial_test, false);
}

bool FirebaseRemoteConfig::IsSingleRewardedId()
{
    return GetBoolValue(ads_single_rewarded_test, false);
}

bool FirebaseRemoteConfig::IsBannerEnabled()
{
    // SdkDefaults registers the same constant; if the two differed, the answer would depend on
    // whether a service is there.
    return GetBoolValue(banner_enable, default_banner_state);
}

std::string FirebaseRemoteConfig::TopAdConfig()
{
    return GetStringValue(top_ads_config);
}

int64_t FirebaseRemoteConfig::RewardedAdCsConfig()
{
    return GetLongValue(rewarded_ad_cs_config, default_rewarded_ad_cs_config);
}

std::string FirebaseRemoteConfig::UpgradeConfig()
{
    return GetStringValue(app_upgrade_config);
}

std::string FirebaseRemoteConfig::DistributionConfig()
{
    return GetStringValue(app_distribution_config);
}

int64_t FirebaseRemoteConfig::FullscreenIAP()
{
    return GetLongValue(daily_fullscreen_iap, default_daily_fullscreen_iap);
}

std::string FirebaseRemoteConfig::FullscreenFB()
{
    return GetStringValue(fullscreen_ad_fb_config);
}

std::string FirebaseRemoteConfig::tCPA()
{
    return GetStringValue(aeo_tcpa);
}

std::string FirebaseRemoteConfig::tROAS()
{
    // The built-in rules do not replace an empty answer from the service; the same holds for
    // Accrue, Session and Active.
    return GetStringValue(aeo_troas, default_ads_troas_config);
}

std::string FirebaseRemoteConfig::Accrue()
{
    return GetStringValue(count_event_config, default_count_event_config);
}

std::string FirebaseRemoteConfig::Session()
{
    return GetStringValue(session_event_config, default_session_event_config);
}

std::string FirebaseRemoteConfig::Active()
{
    return GetStringValue(active_event_config, default_active_event_config);
}
} // namespace Zorvane
