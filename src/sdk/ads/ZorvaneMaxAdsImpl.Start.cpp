/*
 * Brings up the ad back end in two stages. Initialize() takes in the settings, configures the
 * mediation, starts the bidders and then the mediation itself; the rest waits for
 * OnMediationStarted(). There the ads manager is set up first, and then a strategy is built and
 * started for each format that has a unit id and is not ruled out by ad removal. Remote values
 * read in that second stage choose the strategies, except for the rewarded version, which is read
 * at the outset and carried along.
 */
#include "sdk/ads/ZorvaneMaxAdsImpl.h"

#include "engine/scene/World.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AppOpenAds.h"
#include "sdk/ads/BannerAds.h"
#include "sdk/ads/interstitial/InterstitialAdsCsv1.h"
#include "sdk/ads/interstitial/InterstitialAdsCsv7.h"
#include "sdk/ads/interstitial/InterstitialAdsCsv7_2.h"
#include "sdk/ads/interstitial/InterstitialAdsCsv7_3.h"
#include "sdk/ads/rewarded/RewardedAdsCsv1.h"
#include "sdk/ads/rewarded/RewardedAdsCsv8.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/EventManager.h"
#include "sdk/core/PrivacyManager.h"
#include "sdk/core/RemoteRecord.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvaneSdk.h"
#include "sdk/core/ZorvaneSettings.h"
#include "services/BiddingService.h"
#include "services/CrashReporter.h"
#include "services/ZorvMaxAdsManager.h"

#include <algorithm>

namespace Zorvane
{
namespace
{
using Remote = FirebaseRemoteConfig;

// The remote values that choose a strategy.
constexpr int64_t Csv7_2Logic = 2;
constexpr int64_t Csv7_3Logic = 3;
constexpr int64_t Csv3Version = 3;
constexpr int64_t Csv7Version = 7;
constexpr int64_t Csv8Version = 8;

// Tells the formats that the game is back from a pause.
class ZorvaneSDK : public Component
{
protected:
    void OnPause(bool isPaused) override
    {
        // The same callback reports both directions; going into a pause is ignored.
        if (!isPaused)
            Ad::OnApplicationResume();
    }
};

// Builds a strategy and starts it before handing it over, so the members of ZorvaneMaxAdsImpl
// receive only strategies on which Start() has been called.
template <class Strategy, class... Arguments>
std::unique_ptr<Strategy> Started(const Arguments&... arguments)
{
    auto strategy = std::make_unique<Strategy>(arguments...);
    strategy->Start();
    return strategy;
}
} // namespace

void ZorvaneMaxAdsImpl::Initialize(AdSdkConfig adSdkConfig)
{
    ZorvLogger::Log("Init Ad");
    m_AdSdkConfig = std::move(adSdkConfig);
    ReadSettings();
    // Read once and captured for OnMediationStarted(), so that the auto-retry setting below and
    // the choice of the rewarded strategy rest on the same value, even if the remote configuration
    // changes in between.
    const int64_t csVersion = Remote::RewardedAdCsConfig();
    AnalyticsManager::SendEvent("ad_init_start");

    Mediation().Configure({.m_HasUserConsent = PrivacyManager::HasUserConsent(),
                           .m_IsVerbose = ZorvaneSdk::IsDebugMode(),
                           .m_HasCreativeDebugger = ZorvaneSdk::IsDebugMode(),
                           .m_HandlesExceptions = true});
    // A bidder that fails is only reported, and the mediation starts regardless.
    StartBidders();
    // Version 3 names interstitials alone; version 7 or 8 is greater than 3 and adds the rewarded
    // ads.
    Mediation().SetExtraParameter("disable_auto_retry_ad_formats",
                                  csVersion > Csv3Version ? "INTER,REWARDED" : "INTER");
    Mediation().Start(
        {this, [this, csVersion](const std::string& userGeography) { OnMediationStarted(userGeography, csVersion); }});
}

void ZorvaneMaxAdsImpl::ReadSettings()
{
    const ZorvaneSettings& settings = ZorvaneSettings::Instance();
    m_AdSdkConfig.SetAmazonAppId(settings.AndroidAmazonAppId);
    m_AdSdkConfig.SetAmazonBannerId(settings.AndroidAmazonBannerId);
    m_AdSdkConfig.SetInterstitialAdUnitId(settings.AndroidInterstitialAdUnitId);
    m_AdSdkConfig.SetRewardedAdUnitId(settings.AndroidRewardedAdUnitId);
    m_AdSdkConfig.SetBannerAdUnitId(settings.AndroidBannerAdUnitId);
    m_AdSdkConfig.SetStoreURL(settings.AndroidStoreURL);
}

void ZorvaneMaxAdsImpl::StartBidders() const
{
    BiddingService& bidding = Provided<BiddingService>();
    BiddingService::Error error;
    // Without an app id the error stays empty, so the store URL below is still set. A failed
    // start, in contrast, skips the store URL and goes straight to the report.
    if (!m_AdSdkConfig.amazonAppId.empty())
        error = bidding.Start({.m_AppId = m_AdSdkConfig.amazonAppId,
                               .m_MediationName = MediationName,
                               .m_IsLogging = true,
                               .m_HasCustomMraidPolicy = true,
                               .m_MraidVersions = {"1.0", "2.0", "3.0"}});
    if (!error && !m_AdSdkConfig.storeURL.empty())
        error = bidding.SetStoreUrl(m_AdSdkConfig.storeURL);
    if (!error)
        return;
    AnalyticsManager::SendEvent("ad_init_catch");
    ZorvLogger::Log("ZorvAds init error : " + *error);
}

void ZorvaneMaxAdsImpl::OnMediationStarted(const std::string& userGeography, int64_t csVersion)
{
    AnalyticsManager::SendEvent("ad_init_success");
    // A record that cannot be parsed falls back to a default TopAdConfig, so the strategies still
    // get their floor lists.
    const TopAdConfig topAdConfig =
        ParseRemoteRecord<TopAdConfig>(Remote::top_ads_config, Remote::TopAdConfig()).value_or(TopAdConfig());
    ZorvLogger::Log(Format("ZorvAds result  ConsentFlowUserGeography : {0}", userGeography));
    // Interstitials load through the ads manager, so it is initialized before any strategy can
    // make a request.
    StartAdsManager();

    if (!IsRemovedAds() && !m_AdSdkConfig.appOpenAdUnitId.empty())
        m_AppOpenAdsImpl = Started<AppOpenAds>(m_AdSdkConfig.appOpenAdUnitId);
    if (!IsRemovedAds() && !m_AdSdkConfig.interstitialAdUnitId.empty())
        StartInterstitials(topAdConfig.interstitial);
    if (IsBannerEnabled())
        BannerAds::Instance().InitBannerAds(m_AdSdkConfig.bannerAdUnitId, m_AdSdkConfig.amazonAppId,
                                            m_AdSdkConfig.amazonBannerId, m_AdSdkConfig.bannerPosition);
    // Ad removal is not tested here, unlike for the other formats: rewarded ads remain available
    // to a player who has removed ads.
    if (!m_AdSdkConfig.rewardedAdUnitId.empty())
        StartRewarded(topAdConfig.rewarded, csVersion);

    if (IsRemovedAds())
        ReportAdRemoval();
    EventManager::SessionStart();
    // The component is added last, so a resume that comes through it finds the strategies already
    // built.
    World::Instance().Root().AddChild("ZorvaneAds").AddComponent<ZorvaneSDK>();
}

void ZorvaneMaxAdsImpl::StartAdsManager()
{
    const auto onEvent = [this](const std::string& function, const std::string& args, const std::string& args1) {
        BackgroundCallback(function, args, args1);
    };
    Provided<ZorvMaxAdsManager>().initialize(ZorvLogger::IsVerboseLoggingEnabled(), {this, onEvent});
}

void ZorvaneMaxAdsImpl::BackgroundCallback(const std::string& function, const std::string& args,
                                           const std::string& args1)
{
    // The strings arrive as references that may not outlive this call, so the lambda copies them
    // before the work moves to the main thread. The callback is tied to this object as its owner.
    StatusManager::ContinueWithOnMainThread(
        Callback<void()>(this, [=, this] { HandleBackgroundCallback(function, args, args1); }));
}

void ZorvaneMaxAdsImpl::StartInterstitials(const FloorList& floors)
{
    const std::optional<InterLogicConfig::Config> logicConfig = ResolveInterConfig();
    // The lifecycle entry for the player's install age takes precedence; the plain remote value
    // counts only when no entry applies.
    const int64_t logic = logicConfig ? logicConfig->logic
                                      : Remote::GetLongValue(Remote::interstitial_logic_config,
                                                             Remote::default_interstitial_logic_config);
    const AdUnit unit{m_AdSdkConfig.interstitialAdUnitId, m_AdSdkConfig.amazonInterstitialAdId};

    // A single unit has no floors to climb, so this switch overrides the logic number. Otherwise 3
    // and 2 select their own strategies, and any other number ends in InterstitialAdsCsv7, which
    // is given no logicConfig.
    if (Remote::IsSingleInterstitialId())
        m_InterstitialAdsCsv1Impl = Started<InterstitialAdsCsv1>(unit);
    else if (logic == Csv7_3Logic)
        m_InterstitialAdsImpl = Started<InterstitialAdsCsv7_3>(unit, floors, logicConfig);
    else if (logic == Csv7_2Logic)
        m_InterstitialAdsImpl = Started<InterstitialAdsCsv7_2>(unit, floors, logicConfig);
    else
        m_InterstitialAdsImpl = Started<InterstitialAdsCsv7>(unit, floors);
}

void ZorvaneMaxAdsImpl::StartRewarded(const FloorList& floors, int64_t csVersion)
{
    const AdUnit unit{m_AdSdkConfig.rewardedAdUnitId, m_AdSdkConfig.amazonRewardedAdId};
    // The single-unit switch is tested before the version. A version other than 7 or 8 ends in
    // RewardedAdsCsv3.
    if (Remote::IsSingleRewardedId())
        m_RewardedAdsImpl = Started<RewardedAdsCsv1>(unit);
    else if (csVersion == Csv7Version)
        m_RewardedAdsImpl = Started<RewardedAdsCsv7>(unit, floors);
    else if (csVersion == Csv8Version)
        m_RewardedAdsImpl = Started<RewardedAdsCsv8>(unit, floors);
    else
        m_RewardedAdsImpl = Started<RewardedAdsCsv3>(unit, floors);
}

std::optional<InterLogicConfig::Config> ZorvaneMaxAdsImpl::ResolveInterConfig()
{
    const std::string text = Remote::GetStringValue(Remote::inter_config_with_lifecycle);
    auto entries = ParseRemoteRecord<std::vector<InterLogicConfig>>(Remote::inter_config_with_lifecycle, text);
    // An empty text just means that nothing is configured, so only a text that is present but
    // cannot be parsed is reported.
    if (!entries && !text.empty())
        Provided<CrashReporter>().LogException(Format("Unreadable {0}", Remote::inter_config_with_lifecycle));
    if (!entries || entries->empty())
        return std::nullopt;

    // Ascending days let the loop below keep the last match as the closest one. The sort is
    // stable, so of two entries for the same day the one later in the record wins.
    std::ranges::stable_sort(*entries, {}, &InterLogicConfig::day);
    const int installDays = StatusManager::Days();
    std::optional<InterLogicConfig::Config> chosen;
    // The day must lie strictly below the install age. With entries for days 0, 3 and 7, an age of
    // 5 chooses day 3, an age of 3 still chooses day 0, and an age of 0 chooses none. An entry
    // without a config is passed over and leaves the earlier choice standing.
    for (const InterLogicConfig& entry : *entries)
        if (entry.day < installDays && entry.config)
            chosen = entry.config;
    ZorvLogger::Log(InterstitialTag,
                    Format("installDays: {0}, logicConfig: {1}", installDays, chosen ? chosen->ToString() : ""));
    return chosen;
}
} // namespace Zorvane
