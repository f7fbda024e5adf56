/*
 * Builds the analytics events, log lines and JSON texts that the ad classes share. Both kinds of
 * ad, the mediation's and the ads manager's, are first reduced to an AdReport by ReportOf(), so
 * that SendShowEvent() and DescribeAdEvent() need only one shape. The senders merge the caller's
 * extra values in last.
 */
#include "sdk/ads/AdReporting.h"

#include "engine/core/Format.h"
#include "engine/core/Settings.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/core/AnalyticsManager.h"
#include "services/AdService.h"

namespace Zorvane
{
using namespace AdParameter;

void SendUnshownEvents(AdFormat format, AdResult result, std::string_view placement, const ValueMap& extra)
{
    // Carries no extra values; those go only with the result.
    AnalyticsManager::SendEvent("ad_show", {{ad_format, format}, {ad_placement, placement}});
    ValueMap params = {{ad_format, format}, {ad_result, result}, {ad_placement, placement}};
    AnalyticsManager::SendEvent("ad_result", params.SetAll(extra));
}

void SendEmptyTrigger(AdFormat format, std::string_view placement, const ValueMap& extra)
{
    ValueMap params = {{impression_scene, placement}, {cache, 0}};
    // Any format but REWARDED takes the interstitial event.
    AnalyticsManager::SendEvent(format == AdFormat::REWARDED ? "reward_ad_trigger" : "interstitial_ad_trigger",
                                params.SetAll(extra));
}

void SendShowEvent(AdFormat format, const AdReport& ad, std::string_view placement, const ValueMap& extra)
{
    // Unlike in SendUnshownEvents(), the ad is known here, so its unit and network go along.
    ValueMap params = {
        {ad_format, format}, {ad_unit_id, ad.unitId}, {ad_placement, placement}, {ad_platform, ad.source}};
    AnalyticsManager::SendEvent("ad_show", params.SetAll(extra));
}

AdReport ReportOf(const MediatedAd& ad)
{
    return {.unitId = ad.m_UnitId,
            .source = ad.m_Network,
            .format = ad.m_Format,
            .placement = ad.m_Placement,
            .waterfall = ad.m_Waterfall,
            .revenue = ad.m_Revenue};
}

AdReport ReportOf(const ZorvAdInfo& ad)
{
    return {.unitId = ad.adUnitId,
            .source = ad.networkName,
            .format = ad.adFormat,
            .placement = ad.placement,
            .waterfall = ad.waterfall,
            .revenue = ad.revenue};
}

std::string DescribeAdEvent(std::string_view eventName, const AdReport& ad)
{
    return Format("{0}: id-{1}, revenue-{2}, network-{3}", eventName, ad.unitId, ad.revenue, ad.source);
}

std::string ToJsonText(const ValueMap& values)
{
    Json object = Json::Object();
    for (const auto& [key, value] : values.Entries())
        object.Set(key, value.AsStored());
    return object.Dump();
}

std::string CustomDataText(ValueMap customData)
{
    // The map came by value, so the version is added to a copy and the caller's map stays as it
    // was.
    return ToJsonText(customData.Set("app_version", Settings::Text("version")));
}
} // namespace Zorvane
