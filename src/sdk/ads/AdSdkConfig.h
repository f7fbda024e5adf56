#pragma once

#include <map>
#include <string>
#include <utility>

namespace Zorvane
{
enum class AdPosition
{
    Top = 0,
    Bottom = 1,
    Center = 6,
};

// What the game tells advertising when it starts it. The back end fills in the ids from the settings.
struct AdSdkConfig
{
    using SecondsByPlacement = std::map<std::string, float, std::less<>>;

    void SetRemovedAds(bool removed) { isRemovedAd = removed; }
    void SetPurchased(bool purchased) { isPurchased = purchased; }
    void SetStoreURL(std::string url) { storeURL = std::move(url); }
    void SetInterstitialAdUnitId(std::string id) { interstitialAdUnitId = std::move(id); }
    void SetRewardedAdUnitId(std::string id) { rewardedAdUnitId = std::move(id); }
    void SetBannerAdUnitId(std::string id) { bannerAdUnitId = std::move(id); }
    void SetAppOpenAdUnitId(std::string id) { appOpenAdUnitId = std::move(id); }
    void SetAmazonAppId(std::string id) { amazonAppId = std::move(id); }
    void SetAmazonBannerId(std::string id) { amazonBannerId = std::move(id); }
    void SetAmazonInterstitialAdId(std::string id) { amazonInterstitialAdId = std::move(id); }
    void SetAmazonRewardedAdId(std::string id) { amazonRewardedAdId = std::move(id); }
    void SetFrequencyCapping(float seconds) { frequencyCapping = seconds; }
    void SetFrequencyCappingForPlacements(SecondsByPlacement caps) { placementsFrequencyCapping = std::move(caps); }
    void SetBannerPosition(AdPosition position) { bannerPosition = position; }

    // The player has bought the ads away. Rewarded videos stay.
    bool isRemovedAd = false;
    bool isPurchased = false;
    std::string storeURL;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    // Without it there are no app-open ads.
    std::string appOpenAdUnitId;
    // The header bidder's application and slots.
    std::string amazonAppId;
    std::string amazonBannerId;
    std::string amazonInterstitialAdId;
    std::string amazonRewardedAdId;
    // The least seconds from the close of an interstitial or app-open ad to the next one.
    float frequencyCapping = 0;
    // The same between two interstitials of one placement.
    SecondsByPlacement placementsFrequencyCapping;
    AdPosition bannerPosition = AdPosition::Bottom;
};
} // namespace Zorvane
