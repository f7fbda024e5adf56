#pragma once

#include <string>

// The ids under which the advertising services know the game. All come from the settings.
class AdDefine
{
public:
    static std::string AttributionDevKey();
    static std::string InterstitialUnitId();
    static std::string RewardedUnitId();
    static std::string BannerUnitId();
    static std::string MediumRectangleUnitId();
    static std::string BidderAppId();
    static std::string BidderBannerSlotId();
    static std::string StoreUrl();

    // The price floors and their units, as JSON, for as long as no others have been fetched.
    static std::string defaultAdConfig();
};
