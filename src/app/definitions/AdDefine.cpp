/*
 * Looks up advertising ids in the settings on each call and builds a default ad configuration,
 * which joins the fixed price floors below with unit ids listed in the settings.
 */
#include "app/definitions/AdDefine.h"

#include "app/definitions/InternationalizationDefine.h"
#include "engine/core/Settings.h"

#include <span>

namespace
{
// Floors and units are matched by position alone, so the settings must list the units in this
// order. A floor inserted here shifts the units of those after it.
constexpr int InterstitialFloors[] = {180, 150, 90, 80, 70, 60, 50, 40, 30, 20, 15, 10, 8, 6, 4, 2};
constexpr int RewardedFloors[] = {200, 150, 90, 80, 70, 60, 50, 40, 30, 20, 15, 10, 8, 6, 4, 2};

Json FloorList(std::span<const int> floors, const std::vector<std::string>& unitIds)
{
    Json list = Json::Array();
    // The shorter list sets the length: three interstitial units give entries for 180, 150 and 90,
    // and no units give an empty array.
    for (size_t i = 0; i < floors.size() && i < unitIds.size(); ++i)
        list.Add(Json::Object({{"ecpm", floors[i]}, {"aid", unitIds[i]}}));
    return list;
}
} // namespace

std::string AdDefine::AttributionDevKey()
{
    return Settings::Text("attribution.dev_key");
}

std::string AdDefine::InterstitialUnitId()
{
    return Settings::Text("ads.interstitial_unit");
}

std::string AdDefine::RewardedUnitId()
{
    return Settings::Text("ads.rewarded_unit");
}

std::string AdDefine::BannerUnitId()
{
    return Settings::Text("ads.banner_unit");
}

std::string AdDefine::MediumRectangleUnitId()
{
    return Settings::Text("ads.mrec_unit");
}

std::string AdDefine::BidderAppId()
{
    return Settings::Text("ads.bidder_app_id");
}

std::string AdDefine::BidderBannerSlotId()
{
    return Settings::Text("ads.bidder_banner_slot");
}

std::string AdDefine::StoreUrl()
{
    return InternationalizationDefine::PlayStore();
}

std::string AdDefine::defaultAdConfig()
{
    const Json interstitial = FloorList(InterstitialFloors, Settings::List("ads.interstitial_floor_units"));
    const Json rewarded = FloorList(RewardedFloors, Settings::List("ads.rewarded_floor_units"));
    return Json::Object({{"interstitial", interstitial}, {"rewarded", rewarded}}).Dump();
}
