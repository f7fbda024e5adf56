#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zorvane
{
class ValueMap;

// Values that can be changed from afar. A key reads as its activated remote value, else as its registered default,
// else as the empty text.
class FirebaseRemoteConfig
{
public:
    static constexpr auto TAG = "RemoteConfig";

    // The SDK's own keys.
    static constexpr auto inter_block_config = "inter_block_config";
    static constexpr auto inter_config_with_lifecycle = "inter_config_with_lifecycle";
    static constexpr auto history_ad_cache_size = "history_ad_cache_size";
    static constexpr auto default_interstitial_cache_size = "default_interstitial_cache_size";
    static constexpr auto banner_logic_config = "banner_logic_config";
    static constexpr auto interstitial_logic_config = "interstitial_logic_config";
    static constexpr auto rewarded_ad_user_layer = "rewarded_ad_user_layer";
    static constexpr auto rewarded_ad_request_step = "rewarded_ad_request_step";
    static constexpr auto rewarded_ad_cache_max = "rewarded_ad_cache_max";
    static constexpr auto rewarded_ad_cache_min = "rewarded_ad_cache_min";
    static constexpr auto rewarded_ad_cs_config = "rewarded_ad_cs_config";
    static constexpr auto app_upgrade_config = "app_upgrade_config";
    static constexpr auto fullscreen_ad_fb_config = "fullscreen_ad_fb_config";
    static constexpr auto app_distribution_config = "app_distribution_config";
    static constexpr auto daily_fullscreen_iap = "daily_fullscreen_iap";
    static constexpr auto aeo_tcpa = "ads_tcpa_config";
    static constexpr auto aeo_troas = "ads_troas_config";
    static constexpr auto count_event_config = "count_event_config";
    static constexpr auto session_event_config = "session_event_config";
    static constexpr auto active_event_config = "active_event_config";
    static constexpr auto top_ads_config = "ads_config_info";
    static constexpr auto banner_enable = "banner_enable";
    static constexpr auto ads_single_interstitial_test = "ads_single_interstitial_test";
    static constexpr auto ads_single_rewarded_test = "ads_single_rewarded_test";

    static constexpr int64_t default_history_ad_cache_size = 3;
    static constexpr int64_t default_default_interstitial_cache_size = 3;
    static constexpr bool default_banner_logic_config = false;
    static constexpr int64_t default_interstitial_logic_config = 0;
    static constexpr int64_t default_rewarded_ad_request_step = 1;
    static constexpr int64_t default_rewarded_ad_cache_max = 4;
    static constexpr int64_t default_rewarded_ad_cache_min = 2;
    static constexpr int64_t default_rewarded_ad_cs_config = 3;
    static constexpr int default_daily_fullscreen_iap = 8;
    static constexpr bool default_banner_state = true;

    // Registers the SDK's and the game's defaults, then fetches in the background and follows later changes.
    static void Initialization();

    // `defaultValue` is given when the text is not of the kind asked for, or when there is no service to ask.
    static std::string GetStringValue(std::string_view key, std::string_view defaultValue = {});
    static int64_t GetLongValue(std::string_view key, int64_t defaultValue);
    // The same, held to the range of an int.
    static int GetIntValue(std::string_view key, int defaultValue);
    static double GetDoubleValue(std::string_view key, double defaultValue);
    // The empty text is false.
    static bool GetBoolValue(std::string_view key, bool defaultValue);

    static bool IsSingleInterstitialId();
    static bool IsSingleRewardedId();
    static bool IsBannerEnabled();
    static std::string TopAdConfig();
    static int64_t RewardedAdCsConfig();
    static std::string UpgradeConfig();
    static std::string DistributionConfig();
    static int64_t FullscreenIAP();
    static std::string FullscreenFB();
    static std::string tCPA();
    static std::string tROAS();
    static std::string Accrue();
    static std::string Session();
    static std::string Active();

private:
    static ValueMap SdkDefaults();
};
} // namespace Zorvane
