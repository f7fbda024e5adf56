#pragma once

#include "sdk/ads/AdRecords.h"
#include "sdk/ads/AdsImpl.h"

#include <memory>

namespace Zorvane
{
class AppOpenAds;
class InterstitialAds;
class InterstitialAdsCsv1;
class RewardedAds;

// The back end over the mediation. Once that has started it builds one strategy for each format, as the remote
// configuration says at that moment, and from then on hands the requests to them.
class ZorvaneMaxAdsImpl : public AdsImpl, public Owner
{
public:
    ZorvaneMaxAdsImpl();
    ~ZorvaneMaxAdsImpl() override;

    void Initialize(AdSdkConfig adSdkConfig) override;
    bool IsInitialized() const override;

    bool IsRewardedAvailable() const override;
    bool ShowRewardedVideo(const std::string& placement, const ValueMap& rewardList, const ValueMap& customData,
                           std::function<void(bool)> rewardCallback) override;

    bool IsInterstitialReady() const override;
    bool ShowInterstitial(const std::string& placement, const ValueMap& customData, DismissHandler onDismissHandler,
                          float delay) override;
    // This mediation has no such format.
    bool ShowAppOpenInterstitial(const std::string&, const ValueMap&, DismissHandler, float) override { return false; }

    bool IsAppOpenAdReady() const override;
    bool ShowAppOpenAd(const std::string& placement, const ValueMap& customData,
                       DismissHandler onDismissHandler) override;

    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerCustomData(const ValueMap& customData) override;
    void RemoveBanner() override;
    bool IsBannerEnabled() const override;
    bool IsBannerLoaded() const override;

    bool IsRemovedAds() const override { return m_AdSdkConfig.isRemovedAd; }
    void SetRemoveAdsState(bool isRemovedAd) override;

private:
    // Starting (ZorvaneMaxAdsImpl.Start.cpp).
    void ReadSettings();
    void StartBidders() const;
    void OnMediationStarted(const std::string& userGeography, int64_t csVersion);
    void StartAdsManager();
    void StartInterstitials(const FloorList& floors);
    void StartRewarded(const FloorList& floors, int64_t csVersion);
    static std::optional<InterLogicConfig::Config> ResolveInterConfig();

    // What the ads manager calls, perhaps on a thread of its own.
    void BackgroundCallback(const std::string& function, const std::string& args, const std::string& args1);
    void HandleBackgroundCallback(const std::string& function, const std::string& args, const std::string& args1);
    bool IsInGlobalCap() const;
    bool IsInPlacementCap(const std::string& placement) const;
    static void ReportAdRemoval();

    AdSdkConfig m_AdSdkConfig;
    // At most one of these two.
    std::unique_ptr<InterstitialAds> m_InterstitialAdsImpl;
    std::unique_ptr<InterstitialAdsCsv1> m_InterstitialAdsCsv1Impl;
    std::unique_ptr<RewardedAds> m_RewardedAdsImpl;
    std::unique_ptr<AppOpenAds> m_AppOpenAdsImpl;
};
} // namespace Zorvane
