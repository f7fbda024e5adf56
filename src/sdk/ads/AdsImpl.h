#pragma once

#include "engine/core/DateTime.h"
#include "sdk/ads/AdManager.h"

namespace Zorvane
{
// What the formats share about the screen. It is there before the back end is.
struct AdScreen
{
    static AdScreen& Instance();

    // Starts the frequency caps: the global one, and the placement's if one is named.
    void NoteHidden(const std::string& placement = {});

    // A full-screen ad is up.
    bool AdShown = false;
    // The game wants a banner.
    bool IsBannerShown = false;
    // When an interstitial or app-open ad last closed, in UTC; and the same by an interstitial's placement.
    DateTime AdHiddenTime;
    std::map<std::string, DateTime> AdHiddenTimeDict;
};

// A back end of the AdManager.
class AdsImpl
{
public:
    virtual ~AdsImpl() = default;

    virtual void Initialize(AdSdkConfig adSdkConfig) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool ShowRewardedVideo(const std::string& placement, const ValueMap& rewardList, const ValueMap& customData,
                                   std::function<void(bool)> rewardCallback) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowInterstitial(const std::string& placement, const ValueMap& customData,
                                  DismissHandler onDismissHandler, float delay) = 0;
    virtual bool ShowAppOpenInterstitial(const std::string& placement, const ValueMap& customData,
                                         DismissHandler onDismissHandler, float delay) = 0;

    virtual bool IsAppOpenAdReady() const = 0;
    virtual bool ShowAppOpenAd(const std::string& placement, const ValueMap& customData,
                               DismissHandler onDismissHandler) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerCustomData(const ValueMap& customData) = 0;
    virtual void RemoveBanner() = 0;
    virtual bool IsBannerEnabled() const = 0;
    virtual bool IsBannerLoaded() const = 0;

    virtual bool IsRemovedAds() const = 0;
    virtual void SetRemoveAdsState(bool isRemovedAd) = 0;
};
} // namespace Zorvane
