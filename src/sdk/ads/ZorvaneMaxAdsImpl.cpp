/*
 * Passes the game's ad requests to the strategy of each format and holds back shows that come too
 * soon after the last ad. The strategy pointers stay null until the mediation has started, and for
 * formats that were not set up, so the queries and show calls test them and answer false. Banners
 * go to the shared BannerAds instance instead. The caps compare the hidden times in AdScreen with
 * the limits in m_AdSdkConfig.
 */
#include "sdk/ads/ZorvaneMaxAdsImpl.h"

#include "engine/core/Clock.h"
#include "engine/storage/Store.h"
#include "sdk/ads/AdReporting.h"
#include "sdk/ads/AppOpenAds.h"
#include "sdk/ads/BannerAds.h"
#include "sdk/ads/interstitial/InterstitialAds.h"
#include "sdk/ads/interstitial/InterstitialAdsCsv1.h"
#include "sdk/ads/rewarded/RewardedAds.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FacebookPlatform.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/ZorvLogger.h"

namespace Zorvane
{
namespace
{
constexpr auto RemovalReportedKey = "zorvane_remove_ad_event_sent";

// In either direction, so that setting the clock back a little does not lift a cap.
bool IsWithin(float seconds, DateTime time)
{
    // The limit itself is outside: with a cap of 30 seconds, 29 is still held back and 30 is not,
    // and a cap of 0 holds nothing back. If the clock is set back 25 seconds when 10 have passed,
    // the difference is -15, which counts as 15 and keeps the cap.
    return (Clock::UtcNow() - time).Abs().TotalSeconds() < seconds;
}
} // namespace

// The constructor and destructor are defined here because the header only declares the strategy
// classes, and std::unique_ptr needs the complete types to delete them.
ZorvaneMaxAdsImpl::ZorvaneMaxAdsImpl() = default;
ZorvaneMaxAdsImpl::~ZorvaneMaxAdsImpl() = default;

bool ZorvaneMaxAdsImpl::IsInitialized() const
{
    return Mediation().IsInitialized();
}

bool ZorvaneMaxAdsImpl::IsRewardedAvailable() const
{
    return m_RewardedAdsImpl && m_RewardedAdsImpl->IsRewardedAvailable();
}

bool ZorvaneMaxAdsImpl::ShowRewardedVideo(const std::string& placement, const ValueMap& rewardList,
                                          const ValueMap& customData, std::function<void(bool)> rewardCallback)
{
    return m_RewardedAdsImpl &&
           m_RewardedAdsImpl->ShowRewardedVideo(placement, rewardList, customData, std::move(rewardCallback));
}

bool ZorvaneMaxAdsImpl::IsInterstitialReady() const
{
    // The single-unit strategy has a class and method names of its own, so it is asked separately;
    // at most one of the two pointers is set.
    if (m_InterstitialAdsCsv1Impl)
        return m_InterstitialAdsCsv1Impl->IsInterstitialAdReady();
    return m_InterstitialAdsImpl && m_InterstitialAdsImpl->IsInterstitialReady();
}

bool ZorvaneMaxAdsImpl::ShowInterstitial(const std::string& placement, const ValueMap& customData,
                                         DismissHandler onDismissHandler, float delay)
{
    // Either cap is enough to refuse. The handler is not called for a refused show, so the caller
    // must go by the false result.
    if (IsInPlacementCap(placement) || IsInGlobalCap())
    {
        ZorvLogger::Log(InterstitialTag, "placement " + placement + " in capping ");
        return false;
    }
    if (m_InterstitialAdsImpl)
        return m_InterstitialAdsImpl->ShowInterstitial(placement, customData, std::move(onDismissHandler), delay);
    return m_InterstitialAdsCsv1Impl &&
           m_InterstitialAdsCsv1Impl->ShowInterstitialAd(placement, customData, std::move(onDismissHandler), delay);
}

bool ZorvaneMaxAdsImpl::IsAppOpenAdReady() const
{
    return m_AppOpenAdsImpl && m_AppOpenAdsImpl->IsAppOpenAdReady();
}

bool ZorvaneMaxAdsImpl::ShowAppOpenAd(const std::string& placement, const ValueMap& customData,
                                      DismissHandler onDismissHandler)
{
    // App open ads heed only the global cap, not the one for the placement. A refusal is reported
    // as an unshown ad, and here too the handler is not called.
    if (IsInGlobalCap())
    {
        SendUnshownEvents(AdFormat::APPOPEN, AdResult::Capping, placement);
        return false;
    }
    return m_AppOpenAdsImpl && m_AppOpenAdsImpl->ShowAppOpenAd(placement, customData, std::move(onDismissHandler));
}

void ZorvaneMaxAdsImpl::ShowBanner()
{
    BannerAds::Instance().ShowBanner();
}

void ZorvaneMaxAdsImpl::HideBanner()
{
    BannerAds::Instance().HideBanner();
}

void ZorvaneMaxAdsImpl::SetBannerCustomData(const ValueMap& customData)
{
    BannerAds::Instance().SetBannerCustomData(customData);
}

void ZorvaneMaxAdsImpl::RemoveBanner()
{
    BannerAds::Instance().DestroyBanner();
}

bool ZorvaneMaxAdsImpl::IsBannerEnabled() const
{
    // The remote switch, ad removal and the unit id each have a veto. OnMediationStarted() relies
    // on this before it sets up the banners.
    return FirebaseRemoteConfig::IsBannerEnabled() && !m_AdSdkConfig.isRemovedAd &&
           !m_AdSdkConfig.bannerAdUnitId.empty();
}

bool ZorvaneMaxAdsImpl::IsBannerLoaded() const
{
    return BannerAds::Instance().IsBannerLoaded();
}

void ZorvaneMaxAdsImpl::SetRemoveAdsState(bool isRemovedAd)
{
    m_AdSdkConfig.SetRemovedAds(isRemovedAd);
    if (isRemovedAd)
        ReportAdRemoval();
}

void ZorvaneMaxAdsImpl::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                                 const std::string& args1)
{
    // The function name alone decides the way: one that contains "Banner" goes to the banners,
    // everything else to the interstitials. With the single-unit interstitial strategy
    // m_InterstitialAdsImpl is null, and such a call is dropped.
    if (function.find("Banner") != std::string::npos)
        BannerAds::Instance().HandleBackgroundCallback(function, args, args1);
    else if (m_InterstitialAdsImpl)
        m_InterstitialAdsImpl->HandleBackgroundCallback(function, args, args1);
}

bool ZorvaneMaxAdsImpl::IsInGlobalCap() const
{
    return IsWithin(m_AdSdkConfig.frequencyCapping, AdScreen::Instance().AdHiddenTime);
}

bool ZorvaneMaxAdsImpl::IsInPlacementCap(const std::string& placement) const
{
    const auto& hiddenTimes = AdScreen::Instance().AdHiddenTimeDict;
    const auto hidden = hiddenTimes.find(placement);
    const auto cap = m_AdSdkConfig.placementsFrequencyCapping.find(placement);
    // A placement is free if no ad has been hidden there yet or if it has no cap of its own. The
    // end() tests must stay ahead of IsWithin(), which reads through both iterators.
    return hidden != hiddenTimes.end() && cap != m_AdSdkConfig.placementsFrequencyCapping.end() &&
           IsWithin(cap->second, hidden->second);
}

// Tried once per install, whether or not it gets through.
void ZorvaneMaxAdsImpl::ReportAdRemoval()
{
    if (Store::GetInt(RemovalReportedKey) == 1)
        return;
    Store::SetInt(RemovalReportedKey, 1);
    // FB() may give null, in which case nothing is sent.
    if (const FacebookPlatform* social = AnalyticsManager::FB())
        social->SendRemoveAd();
}
} // namespace Zorvane
