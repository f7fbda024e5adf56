#pragma once

#include <string>

// The keys of the values that can be tuned remotely.
namespace RemoteConfigDefine
{
inline constexpr auto iap_offer_config = "zq_iap_offer_config";
inline constexpr auto can_revive_level = "zq_can_revive_level";
inline constexpr auto video_revive_num = "zq_video_revive_num";
inline constexpr auto zq_video_revive_num_free_user = "zq_video_revive_num_free_user";
inline constexpr auto video_prop_num = "zq_video_prop_num";
inline constexpr auto config_video_cat_gift_num = "config_video_cat_gift_num";
inline constexpr auto config_video_cat_gift_level = "config_video_cat_gift_level";
inline constexpr auto top_ads_config = "ads_config_info";
inline constexpr auto banner_enable = "banner_enable";
inline constexpr auto show_newbie = "show_newbie";
inline constexpr auto show_dizi_week = "show_dizi_week";
inline constexpr auto egg_close_interstitial = "egg_close_interstitial";
inline constexpr auto app_open_interstitial = "app_open_interstitial";
inline constexpr auto app_open_capping_time = "app_open_capping_time";
inline constexpr auto app_open_left_time = "app_open_left_time";
inline constexpr auto app_open_install_days = "app_open_install_days";

// The schedule of sale offers, as JSON, for as long as no other has been fetched.
std::string default_iap_offer_config();
} // namespace RemoteConfigDefine
