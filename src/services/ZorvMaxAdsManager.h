#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Global.h"

#include <cstdint>
#include <string>

// The names of the ads manager's callbacks. Their arguments are an ad as JSON, unless told here.
namespace AdsManagerEvent
{
inline constexpr auto InterstitialLoaded = "OnZorvInterstitialMaxAdLoadedEvent";
// The unit's id and an error.
inline constexpr auto InterstitialLoadFailed = "OnZorvMaxInterstitialAdLoadFailedEvent";
inline constexpr auto InterstitialDisplayed = "OnZorvMaxInterstitialAdDisplayedEvent";
// The ad and an error.
inline constexpr auto InterstitialDisplayFailed = "OnZorvMaxInterstitialAdDisplayFailedEvent";
inline constexpr auto InterstitialHidden = "OnZorvMaxInterstitialAdHiddenEvent";
inline constexpr auto InterstitialClicked = "OnZorvMaxInterstitialAdClickedEvent";
inline constexpr auto InterstitialRevenuePaid = "OnZorvMaxAdRevenuePaidEvent";

inline constexpr auto BannerLoaded = "OnZorvBannerMaxAdLoadedEvent";
// The ad and an error.
inline constexpr auto BannerLoadFailed = "OnZorvBannerAdLoadFailedEvent";
inline constexpr auto BannerClicked = "OnZorvBannerAdClickedEvent";
inline constexpr auto BannerExpanded = "OnZorvBannerAdExpandedEvent";
inline constexpr auto BannerCollapsed = "OnZorvBannerAdCollapsedEvent";
inline constexpr auto BannerRevenuePaid = "OnZorvBannerAdRevenuePaidEvent";
} // namespace AdsManagerEvent

// The SDK's companion on the platform's side. Unlike the mediation it holds any number of interstitials of one unit,
// each known by the time at which it was cached. It can also draw the banner.
class ZorvMaxAdsManager
{
public:
    using ZorvBackgroundCallback =
        Callback<void(const std::string& function, const std::string& args, const std::string& args1)>;

    virtual ~ZorvMaxAdsManager() = default;

    virtual void initialize(bool isVerbose, ZorvBackgroundCallback onEvent) = 0;

    // Answered once: loaded, or load failed.
    virtual void loadInterstitialMaxAds(const std::string& unitId, const std::string& bidSlotId) = 0;
    virtual bool isInterstitialReady() const = 0;
    // Then come displayed, revenue paid and hidden; or display failed.
    virtual void showInterstitial(const std::string& unitId, int64_t cacheTime, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual void destroyInterstitial(const std::string& unitId, int64_t cacheTime) = 0;

    // `position` is 0 for the top, 1 for the bottom and 6 for the centre; `margins` is "left,top,right,bottom".
    virtual void createBanner(const std::string& unitId, const std::string& bidSlotId, int position,
                              const std::string& margins) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual void setCustomData(const std::string& customData) = 0;
    virtual void setAmazonSlotId(const std::string& id) = 0;
};
