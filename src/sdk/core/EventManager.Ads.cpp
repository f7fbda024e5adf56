/*
 * Turns the stages of an ad's life into analytics events, attribution reports and conversion
 * counts. TriggerAdLifecycleEvent() hands a failed display, a payment or a dismissal to its own
 * handler and ignores other stages. A payment does the most: it reports the impression, feeds the
 * revenue rules, and then counts the ad by its format. A failure and a dismissal both send
 * "ad_result", with a further event for some formats.
 */
#include "sdk/core/EventManager.h"

#include "engine/core/Strings.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FacebookPlatform.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "services/AnalyticsService.h"

namespace Zorvane
{
using namespace AdParameter;

namespace
{
// A report carries its format as text, so it is compared with the enum's name.
bool Is(const AdReport& ad, AdFormat format)
{
    return ad.format == EnumName(format);
}

// A negative size leaves the parameter out, while 0 is reported.
void AddCacheSize(ValueMap& params, int cacheSize)
{
    if (cacheSize >= 0)
        params.Set(success_num, cacheSize);
}

void AddReward(ValueMap& params, const AdReport& ad)
{
    if (Is(ad, AdFormat::REWARDED) && !ad.rewardData.empty())
        params.Set(ad_reward, ad.rewardData);
}

// How the parameters of "ad_result" begin.
ValueMap ResultParams(const AdReport& ad)
{
    return {{ad_format, ad.format}, {ad_unit_id, ad.unitId}, {ad_placement, ad.placement}, {ad_platform, ad.source}};
}

// How the parameters of a format's own events begin.
ValueMap SceneParams(const AdReport& ad)
{
    return {{impression_scene, ad.placement}, {request_key, ad.requestKey}, {placement_id, ad.unitId}};
}

void SendImpression(std::string_view eventName, const AdReport& ad)
{
    AnalyticsManager::SendEvent(eventName, SceneParams(ad).Set(ad_storage_time, ad.storageTime));
}

// The impression event that carries the revenue. Those of the single formats hold only the scene,
// the request, the unit and the storage time.
void SendStandardImpression(const AdReport& ad)
{
    ValueMap params = {
        {AnalyticsService::ParameterCurrency, RevenueCurrency},
        {AnalyticsService::ParameterValue, ad.revenue},
        {AnalyticsService::ParameterAdSource, ad.source},
        {AnalyticsService::ParameterAdPlatform, MediationName},
        {AnalyticsService::ParameterAdFormat, ad.format},
        {AnalyticsService::ParameterAdUnitName, ad.unitId},
        {ad_placement, ad.placement},
        {ad_waterfall, ad.waterfall},
        {request_key, ad.requestKey},
    };
    AddCacheSize(params, ad.cacheSize);
    AnalyticsManager::SendEvent(AnalyticsService::EventAdImpression, params);
}

// Ends by adding the ad to this run's history, from which RewardedAdsCacheMax() can pick a cache
// size in later runs.
void CountRewarded(const AdReport& ad)
{
    EventManager::TriggerAccrueEvent(AccrueEventId::Rewarded);
    EventManager::TriggerFullscreenIAPEvent(ad.revenue, RevenueCurrency);
    SendImpression("reward_ad_impression", ad);
    if (const FacebookPlatform* social = AnalyticsManager::FB())
        social->SendRewardedAdShow();
    EventManager::TriggerFullscreenAdAccrueEvent();
    EventManager::SaveSessionRewardedAd();
}

// An interstitial raises a status counter where a rewarded ad extends the history; the two formats
// share the full-screen triggers.
void CountInterstitial(const AdReport& ad)
{
    EventManager::TriggerAccrueEvent(AccrueEventId::Interstitial);
    EventManager::TriggerFullscreenIAPEvent(ad.revenue, RevenueCurrency);
    StatusManager::Increment(StatusConst::Interstitials);
    SendImpression("interstitial_ad_impression", ad);
    if (const FacebookPlatform* social = AnalyticsManager::FB())
        social->SendInterstitialShow();
    EventManager::TriggerFullscreenAdAccrueEvent();
}
} // namespace

void EventManager::TriggerAdRequestEvent(std::string_view eventName, const AdRequestReport& request)
{
    ValueMap params = {
        {"request_type", request.requestType}, {"request_config", request.waterfallConfig},
        {ad_format, EnumName(request.format)}, {request_key, request.requestKey},
        {"waterfall", request.waterfall},
    };
    AddCacheSize(params, request.cacheSize);
    // An empty reason adds no parameter, so a request that did not fail shows none.
    DealLongParam(params, fail_reason, request.failReason);
    AnalyticsManager::SendEvent(eventName, params);
}

void EventManager::TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const AdReport& ad)
{
    if (adLifecycle == AdLifecycle::DisplayFailed)
        HandleDisplayFailedEvent(ad);
    else if (adLifecycle == AdLifecycle::RevenuePaid)
        HandleAdRevenuePaidEvent(ad);
    else if (adLifecycle == AdLifecycle::Dismiss)
        HandleDismissEvent(ad);
}

void EventManager::HandleAdRevenuePaidEvent(const AdReport& ad)
{
    ZorvLogger::Log("ZorvAds", Format("{0} value : {1}", ad.unitId, ad.revenue));
    SendStandardImpression(ad);
    ZorvEventHandler::AdTrackEvent(ad.unitId, ad.format, ad.revenue, ad.source, ad.placement);
    // Both kinds of revenue rule receive the whole payment, whatever the format, and each rule
    // adds it to its own sum.
    TriggerTcpaEvent(ad.revenue);
    TriggerTroasEvent(ad.revenue);

    // An app open ad gets no event of its own here, and a format that is none of the three named
    // ones is reported as a banner.
    if (Is(ad, AdFormat::REWARDED))
        CountRewarded(ad);
    else if (Is(ad, AdFormat::INTER))
        CountInterstitial(ad);
    else if (!Is(ad, AdFormat::APPOPEN))
        SendImpression("banner_ad_impression", ad);
}

// Sends "ad_result" for any format, then a failure event for rewarded and interstitial ads only.
// The reason goes under fail_reason in the first and under error_massage in the second.
void EventManager::HandleDisplayFailedEvent(const AdReport& ad)
{
    ValueMap result = ResultParams(ad);
    result.Set(ad_result, AdResult::Failed).Set(ad_waterfall, ad.waterfall).Set(request_key, ad.requestKey);
    DealLongParam(result, fail_reason, ad.failReason);
    AddReward(result, ad);
    AnalyticsManager::SendEvent("ad_result", result);

    ValueMap failure = SceneParams(ad);
    DealLongParam(failure, error_massage, ad.failReason);
    if (Is(ad, AdFormat::REWARDED))
        AnalyticsManager::SendEvent("reward_ad_display_faile", failure);
    else if (Is(ad, AdFormat::INTER))
        AnalyticsManager::SendEvent("interstitial_ad_display_failed", failure);
}

void EventManager::HandleDismissEvent(const AdReport& ad)
{
    const bool isRewarded = Is(ad, AdFormat::REWARDED);
    if (isRewarded)
    {
        ValueMap over = SceneParams(ad);
        over.Set(impression_time, ad.impressionTime).Set(network_name, ad.source).Set(rewarded, ad.isRewardReceived);
        AnalyticsManager::SendEvent("reward_ad_over", over);
    }

    ValueMap result = ResultParams(ad);
    result.Set(ad_waterfall, ad.waterfall).Set(request_key, ad.requestKey);
    AddReward(result, ad);
    // A rewarded ad closed without its reward ends as Break. Other formats have no reward to miss,
    // so their dismissal is a Success.
    result.Set(ad_result, isRewarded && !ad.isRewardReceived ? AdResult::Break : AdResult::Success);
    AnalyticsManager::SendEvent("ad_result", result);
}

// Text longer than the service's limit is spread over pieces, text exactly at the limit goes
// whole, and empty text adds no parameter.
void EventManager::DealLongParam(ValueMap& map, std::string_view key, std::string_view value)
{
    if (Strings::Utf8Length(value) > AnalyticsService::MaxTextLength)
        map.SetInPieces(key, value);
    else if (!value.empty())
        map.Set(key, value);
}
} // namespace Zorvane
