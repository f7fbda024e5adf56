/*
 * Starts the attribution service with the static methods here as its answers, and turns the
 * conversion data into the campaign of the install. Only onConversionDataSuccess acts on what it
 * receives: it parses the JSON, tells the hub on a first launch, and stores the campaign and sends
 * an analytics event if none is stored yet. The other answers are just logged.
 */
#include "sdk/core/ZorvaneAppsFlyerObj.h"

#include "engine/core/Format.h"
#include "engine/storage/Store.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/AttributionManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "services/AttributionService.h"

using namespace Zorvane;

namespace
{
// A member that reads as null gives the fallback. Any other keeps its JSON type, so a number stays
// a number until ToString is called on it.
Value MemberOr(const Json& data, std::string_view key, std::string_view fallback = Attribution::Unknown)
{
    return data[key].IsNull() ? Value(fallback) : Value(data[key]);
}
} // namespace

void ZorvaneAppsFlyerObj::Initialize(const std::string& devKey, const std::string& appId, bool isDebug)
{
    Provided<AttributionService>().Start(
        {.m_DevKey = devKey, .m_AppId = appId, .m_IsDebug = isDebug, .m_CollectsConsentData = true},
        {
            .m_OnConversionData = {this, onConversionDataSuccess},
            .m_OnConversionDataFail = {this, onConversionDataFail},
            .m_OnAppOpen = {this, onAppOpenAttribution},
            .m_OnAppOpenFail = {this, onAppOpenAttributionFailure},
            .m_OnRequestResponse = {this, AppsFlyerOnRequestResponse},
            .m_OnInAppResponse = {this, AppsFlyeronInAppResponse},
        });
}

void ZorvaneAppsFlyerObj::onConversionDataSuccess(const std::string& conversionData)
{
    ZorvLogger::Log("onConversionDataSuccess: " + conversionData);
    // Text that does not parse becomes a null Json, so broken JSON and valid JSON that is no
    // object, such as a list, end in the same error below.
    const Json dictionary = Json::Parse(conversionData).value_or(Json());
    if (!dictionary.IsObject())
        return ZorvLogger::LogError("The conversion data is unreadable");

    // Raised ahead of the check for a stored campaign, so the hub hears of a first launch whether
    // or not one is stored.
    if (dictionary["is_first_launch"].AsBool())
        ZorvEventHandler::AttributionChangeEvent(GetAttribution(dictionary));
    if (Store::HasKey(AttributionManager::CampaignKey))
        return;
    // Storing the key is what makes later answers stop at the check above. The two fallbacks
    // differ: with no campaign in the data, Organic is stored while the event carries "null".
    Store::SetString(AttributionManager::CampaignKey,
                     MemberOr(dictionary, "campaign", AttributionManager::Organic).ToString());
    AnalyticsManager::SendEvent("af_attribution", {{"campaign", MemberOr(dictionary, "campaign")},
                                                   {"adset", MemberOr(dictionary, "adset")},
                                                   {"ad", MemberOr(dictionary, "adgroup_id")}});
}

void ZorvaneAppsFlyerObj::onConversionDataFail(const std::string& error)
{
    ZorvLogger::Log("onConversionDataFail: " + error);
}

void ZorvaneAppsFlyerObj::onAppOpenAttribution(const std::string& attributionData)
{
    ZorvLogger::Log("onAppOpenAttribution: " + attributionData);
}

void ZorvaneAppsFlyerObj::onAppOpenAttributionFailure(const std::string& error)
{
    ZorvLogger::Log("onAppOpenAttributionFailure: " + error);
}

void ZorvaneAppsFlyerObj::AppsFlyerOnRequestResponse(int statusCode)
{
    ZorvLogger::Log(Format("AppsFlyerOnRequestResponse status code {0}", statusCode));
}

void ZorvaneAppsFlyerObj::AppsFlyeronInAppResponse(int statusCode)
{
    ZorvLogger::Log(Format("AppsFlyeronInAppResponse status code {0}", statusCode));
}

Attribution ZorvaneAppsFlyerObj::GetAttribution(const Json& attributionDict)
{
    return {MemberOr(attributionDict, "campaign").ToString(), MemberOr(attributionDict, "adset").ToString(),
            MemberOr(attributionDict, "adgroup_id").ToString()};
}
