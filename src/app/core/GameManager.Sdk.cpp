/*
 * Connects the game to the SDK and decides when banners and interstitials may appear. InitSDK
 * subscribes the handlers above it, which show the privacy notice, fill in event parameters and
 * supply remote config defaults, and then starts remote config, the privacy flow and the SDK in
 * that order. StartAds goes along as the SDK's callback and sets up the ads. From then on
 * ShowBanner and ShowInterstitial ask CheckCanShowAD, which judges by the player's stored
 * progress.
 */
#include "app/core/GameManager.h"
#include "app/core/UserStatusManager.h"
#include "app/definitions/AdDefine.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "home/rules/IAPManager.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/PrivacyManager.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "sdk/core/ZorvaneSdk.h"

namespace
{
using namespace Zorvane;

constexpr float PrivacyNoticeDelaySeconds = 0.5f;
// Serves both as the remote config default and as the fallback in StartAds, so the two agree.
constexpr int AppOpenCappingSeconds = 60;
// The unlocked level, counted from 0, at which ads begin.
constexpr int FirstAdLevel = 5;
// Players on the old guide reach their first ads two levels sooner.
constexpr int FirstAdLevelOfOldGuide = 3;

void ShowPrivacyAndAgeRestrictDialog(const Action& callback)
{
    Log::Info("ShowPrivacyAndAgeRestrictDialog");
    // Holds its own copy of the callback, because the dialog closes long after the function has
    // returned.
    const auto onContinue = [callback] {
        AnalyticsManager::SendEvent("close_privacy_dialog");
        callback();
    };
    const auto showNotice = [onContinue] {
        PrivacyManager::ShowPrivacyDialog(Settings::Text("product_name"), Settings::Text("links.terms"),
                                          Settings::Text("links.privacy"), onContinue);
    };
    StatusManager::Invoke(showNotice, PrivacyNoticeDelaySeconds);
}

// Reads the player's state afresh on each call, so an event carries the values of the moment it is
// raised.
void PublicParamsEvent(ValueMap& parameters)
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    parameters.Set("pub_level_id", player.CurrentLevelIndex());
    parameters.Set("pub_stage", player.CurrentStageIndex());
    // Modes are sent by name, so reordering the enum leaves the reported values alone, while
    // renaming an entry changes them.
    parameters.Set("pub_mode", EnumName(player.CurrentGameMode()));
    parameters.Set("pub_bomb", player.BombNum());
    parameters.Set("pub_coin", player.CoinNum());
    parameters.Set("pub_hammer", player.HammerNum());
    parameters.Set("pub_rocket", player.RocketNum());
    parameters.Set("pub_undo", player.UndoNum());
    parameters.Set("pub_boost", player.BoostNum());
    parameters.Set("pub_purchase", IAPManager::Instance().IsPurchaseUser());
    parameters.Set("pub_user", EnumName(UserStatusManager::Instance().GetUserStatus()));
}

void DefaultRemoteConfigEvent(ValueMap& defaults)
{
    using namespace RemoteConfigDefine;
    defaults.Set(iap_offer_config, default_iap_offer_config());
    defaults.Set(can_revive_level, 15);
    defaults.Set(config_video_cat_gift_num, 2);
    defaults.Set(config_video_cat_gift_level, 3);
    defaults.Set(top_ads_config, AdDefine::defaultAdConfig());
    // Pads get no banner unless remote config turns it on. IsPad answers from the manager's field
    // once an instance exists, so OnCreate must fill that field before it calls InitSDK.
    defaults.Set(banner_enable, !GameManager::IsPad());
    defaults.Set(show_dizi_week, "0");
    defaults.Set(show_newbie, false);
    defaults.Set(video_prop_num, 10);
    defaults.Set(video_revive_num, 6);
    defaults.Set(zq_video_revive_num_free_user, 9);
    defaults.Set(egg_close_interstitial, true);
    defaults.Set(app_open_interstitial, true);
    defaults.Set(app_open_capping_time, AppOpenCappingSeconds);
    defaults.Set(app_open_left_time, 60);
    defaults.Set(app_open_install_days, 3);
    defaults.Set(FirebaseRemoteConfig::rewarded_ad_cs_config, 7);
}

void StartAds()
{
    AdSdkConfig config;
    // The purchase state is read once, when the ads start; this config does not follow a later
    // purchase.
    config.isRemovedAd = IAPManager::Instance().IsPurchaseUser();
    config.placementsFrequencyCapping[AdPlacement::Interstitital::App_Open] =
        FirebaseRemoteConfig::GetIntValue(RemoteConfigDefine::app_open_capping_time, AppOpenCappingSeconds);
    AdManager::Initialize(config);
}
} // namespace

void GameManager::InitSDK()
{
    // The handlers are subscribed before anything is initialized, so that they are in place when
    // the calls below raise these events.
    ZorvEventHandler::OnShowPrivacyPolicyFlowEvent().Subscribe(this, ShowPrivacyAndAgeRestrictDialog);
    ZorvLogger::SetVerboseLogging(GameDefine::IsTestMode());
    ZorvEventHandler::OnPublicParamsEvent().Subscribe(this, PublicParamsEvent);
    ZorvEventHandler::OnDefaultRemoteConfigEvent().Subscribe(this, DefaultRemoteConfigEvent);

    FirebaseRemoteConfig::Initialization();
    PrivacyManager::InitializePrivacyFlow([] { ZorvLogger::Log("Initialize Privacy End"); });
    ZorvaneSdk::Initialize(GameDefine::IsTestMode(), StartAds);
}

// Outside the normal mode, or once a later stage is unlocked, ads are allowed at once. Otherwise
// the unlocked level decides: at index 4 a player on the old guide sees ads (4 >= 3), another does
// not yet (4 < 5).
bool GameManager::CheckCanShowAD()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    if (player.CurrentGameMode() != GameMode::Normal || player.UnlockedStageIndex() > 0)
        return true;
    return player.UnlockedLevelIndex() >= (player.IsUseOldGuide() ? FirstAdLevelOfOldGuide : FirstAdLevel);
}

void GameManager::ShowBanner(bool isShown)
{
    // Hiding skips the progress check, so a banner can be taken down whatever the player's state.
    if (!isShown)
        AdManager::HideBanner();
    else if (CheckCanShowAD())
        AdManager::ShowBanner();
}

void GameManager::ShowInterstitial(std::string_view placement)
{
    // Below the threshold the request is dropped and the caller is not told.
    if (CheckCanShowAD())
        AdManager::ShowInterstitial(placement);
}
