#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace Zorvane
{
// The SDK's deployment values, read once from the game's settings. A value that is not supplied is empty.
struct ZorvaneSettings
{
    // Tools and tests may change it. With no value supplied, every value is empty.
    static ZorvaneSettings& Instance();
    // Null when the game's settings supply none of these values.
    static const ZorvaneSettings* NullableInstance();

    // For tools that edit the values.
    static void RegisterChangeEventCallback(const Owner* owner, Action callback);
    static void UnregisterChangeEventCallback(const Owner* owner);
    static void SettingsChanged();

    const std::string& AppsFlyerDevKey() const { return AndroidAppsFlyerDevKey; }
    const std::string& TopAdsConfig() const { return AndroidTopAdsConfig; }
    std::string ToString() const;

    std::string AndroidInterstitialAdUnitId;
    std::string AndroidRewardedAdUnitId;
    std::string AndroidBannerAdUnitId;
    std::string AndroidAppOpenAdUnitId;
    // The header bidder's application and banner slot.
    std::string AndroidAmazonAppId;
    std::string AndroidAmazonBannerId;
    // The ad floors as JSON, for a game that registers no default of its own.
    std::string AndroidTopAdsConfig;
    std::string AndroidStoreURL;
    // A secret: never log it.
    std::string AndroidAppsFlyerDevKey;

    // The other platform's set. Only its store id is used here, by attribution.
    std::string IOSInterstitialAdUnitId;
    std::string IOSRewardedAdUnitId;
    std::string IOSBannerAdUnitId;
    std::string IOSAppOpenAdUnitId;
    std::string IOSAmazonAppId;
    std::string IOSAmazonBannerId;
    std::string IOSTopAdsConfig;
    std::string IOSStoreURL;
    std::string IOSAppsFlyerDevKey;
    std::string IOSAppId;
};
} // namespace Zorvane
