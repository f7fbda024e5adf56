#pragma once

#include "sdk/core/AdReport.h"
#include "sdk/core/ValueMap.h"

struct MediatedAd;

// What all formats and strategies tell analytics and the log in the same words.
namespace Zorvane
{
struct ZorvAdInfo;

inline constexpr auto InterstitialTag = "ZorvAdsInter";

// "ad_show", then "ad_result" with `extra` added, for a request that shows nothing.
void SendUnshownEvents(AdFormat format, AdResult result, std::string_view placement, const ValueMap& extra = {});
// The trigger event of an interstitial or rewarded request that found no ad.
void SendEmptyTrigger(AdFormat format, std::string_view placement, const ValueMap& extra = {});
// "ad_show" for an ad that is about to be shown.
void SendShowEvent(AdFormat format, const AdReport& ad, std::string_view placement, const ValueMap& extra = {});

// A report with the ad's own facts filled in.
AdReport ReportOf(const MediatedAd& ad);
AdReport ReportOf(const ZorvAdInfo& ad);

// "<eventName>: id-..., revenue-..., network-..."
std::string DescribeAdEvent(std::string_view eventName, const AdReport& ad);

std::string ToJsonText(const ValueMap& values);
// As JSON, with the game's version added.
std::string CustomDataText(ValueMap customData);
} // namespace Zorvane
