#pragma once

#include <string>
#include <string_view>

namespace Zorvane
{
// Tells the attribution service of conversions, paid ads and purchases, and knows which campaign brought the install.
class AttributionManager
{
public:
    // Storage keys: the campaign that the service named, and the social network's link.
    static constexpr auto CampaignKey = "ZorvAppsflyerCampaign";
    static constexpr auto SocialLinkKey = "FBCampaign";
    static constexpr auto Organic = "organic";

    // Starts once, and only with a developer key.
    static void Initialize();
    static std::string GetCampaign();

private:
    // The hub's handlers.
    static void TrackEvent(std::string_view eventToken);
    static void AdTrackEvent(std::string_view unitId, std::string_view adType, double revenue, std::string_view network,
                             std::string_view placement);
    static void PurchaseEvent(double price, std::string_view currency, std::string_view transactionId);
};
} // namespace Zorvane
