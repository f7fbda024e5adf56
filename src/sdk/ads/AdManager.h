#pragma once

#include "engine/core/Callback.h"
#include "sdk/ads/AdSdkConfig.h"
#include "sdk/core/ValueMap.h"

namespace Zorvane
{
// Runs when a full-screen ad has closed.
using DismissHandler = Callback<void()>;
// Is told whether a video was watched to its reward.
using RewardHandler = Callback<void(bool)>;

// The game's one way to advertising. Anything may be asked at any time: until the back end is ready the answer is no.
// The Show functions tell whether a show was started; only then is their handler called, later and once.
class AdManager
{
public:
    // Only the first call counts.
    static void Initialize(AdSdkConfig adConfig);
    // The back end exists.
    static bool IsInited();
    // The back end is ready for requests.
    static bool IsInitialized();

    static bool IsRemovedAds();
    // May be told before Initialize(), and then holds over the configuration.
    static void SetRemoveAdsState(bool removed);
    // Takes the banner away for the rest of the run.
    static void RemoveAds();

    static bool ShowInterstitial(std::string_view placement, const ValueMap& customData = {},
                                 DismissHandler onDismissHandler = {}, float delay = 0);
    static bool ShowAppOpenInterstitial(std::string_view placement, const ValueMap& customData = {},
                                        DismissHandler onDismissHandler = {}, float delay = 0);
    static bool ShowAppOpenAd(std::string_view placement, const ValueMap& customData = {},
                              DismissHandler onDismissHandler = {});
    // Players of some install campaigns are spared their first interstitials. Each true answer uses one of those up.
    static bool ShouldBlockAd();
    // A full-screen ad is on the screen.
    static bool IsAdShown();

    static bool IsRewardAdReady();
    // `rewardList` names what the video is watched for, for analytics:
    //     AdManager::ShowRewardedAd(placement, {{"Coin", 40}}, {}, {this, [this](bool watched) { ... }});
    static bool ShowRewardedAd(std::string_view placement, const ValueMap& rewardList, const ValueMap& customData,
                               RewardHandler rewardHandler);
    // Hands a video's outcome to the latest reward handler, and forgets that handler.
    static void VideoCallback(bool isSuccess);
    // The outcome of a video that is still running then reaches nobody.
    static void ClearRewardHandler();

    static void ShowBanner();
    static void HideBanner();
    static void SetBannerCustomData(const ValueMap& customData);
    static bool IsBannerLoaded();
};
} // namespace Zorvane
