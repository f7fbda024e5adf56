/*
 * Passes game events to the social network's service and turns the deferred install link into an
 * attribution. Init leads to Activate, at once if the service is already running, otherwise from
 * its start callback; Activate then asks for the link, which goes to OnDeferredAppLink. The
 * senders check the service's initialized state at each call, and what comes too early is dropped,
 * not queued.
 */
#include "sdk/core/FacebookPlatform.h"

#include "engine/core/Strings.h"
#include "engine/storage/Store.h"
#include "sdk/core/AdReport.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/AttributionManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/LinkQuery.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "services/SocialService.h"

namespace Zorvane
{
namespace
{
constexpr auto TAG = "FB";

SocialService& Service()
{
    return Provided<SocialService>();
}

// Its scheme is "analysis" and its host "authority", with or without a user and a port.
bool IsCampaignLink(const std::string& address)
{
    // The address is cut at the first `/`, `?` or `#` before it is split at `@`, so an `@` in the
    // path or query cannot shift the host. After the scheme, `me@authority:80/x` gives
    // `me@authority:80`, then `authority:80`, then `authority`.
    constexpr std::string_view Scheme = "analysis://";
    std::string rest = Strings::ToLower(address);
    if (!rest.starts_with(Scheme))
        return false;
    rest.erase(0, Scheme.size());
    const std::string host = Strings::Split(rest.substr(0, rest.find_first_of("/?#")), '@').back();
    return host.substr(0, host.find(':')) == "authority";
}

void OnDeferredAppLink(const SocialService::AppLink& link)
{
    ZorvLogger::Log(TAG, Format("Deferred link: target {0}, address {1}", link.m_TargetUrl, link.m_Url));
    const std::string& target = link.m_TargetUrl;
    if (!IsCampaignLink(target))
        return;

    // When the link cannot be decoded, its plain query string is read instead, and the exception
    // sent below records the failure.
    const bool canDecode = LinkQuery::CanDecode(target);
    const LinkQuery query = canDecode ? LinkQuery::Decode(target) : LinkQuery::ParseQueryString(target);
    const Attribution attribution{query.Get("campaign", Attribution::Unknown), query.Get("adset", Attribution::Unknown),
                                  query.Get("ad", Attribution::Unknown)};
    AnalyticsManager::SendEvent("trafficsource", attribution.ToMap());
    if (!canDecode)
        AnalyticsManager::SendException("The query of a deferred link cannot be decoded: " + target);
    // Stored before the event is raised, so that a handler reading this key finds the link the
    // attribution came from.
    Store::SetString(AttributionManager::SocialLinkKey, target);
    ZorvEventHandler::AttributionChangeEvent(attribution);
}

// `logLine` goes to the log only; the network gets `eventName` with an empty object.
void SendStandardEvent(std::string_view eventName, std::string_view logLine)
{
    if (!Service().IsInitialized())
        return;
    ZorvLogger::Log(TAG, logLine);
    Service().LogAppEvent(eventName, Json::Object());
}
} // namespace

void FacebookPlatform::Init(Action onInitializeComplete)
{
    if (Service().IsInitialized())
        return Activate(onInitializeComplete);

    // The callback is moved into the closure because the service may answer after Init has
    // returned. It is not run if the start fails.
    const auto onStarted = [this, callback = std::move(onInitializeComplete)] {
        if (Service().IsInitialized())
            Activate(callback);
        else
            ZorvLogger::Log(TAG, "Failed to initialize");
    };
    Service().Init({this, onStarted});
    ZorvLogger::Log(TAG, "Application id: " + Service().AppId());
}

void FacebookPlatform::Activate(const Action& onInitializeComplete)
{
    Service().ActivateApp();
    ZorvLogger::Log(TAG, "App activated");
    // Completion does not depend on the link: the callback below runs even if none is found.
    Service().FetchDeferredAppLink({this, OnDeferredAppLink});
    onInitializeComplete();
}

void FacebookPlatform::SendEvent(std::string_view eventName, const Value& param)
{
    // A bare value travels under the key `param`, so that the other overload converts it.
    if (!param.IsNone())
        SendEvent(eventName, ValueMap{{"param", param}});
    else if (Service().IsInitialized())
        Service().LogAppEvent(eventName, Json());
}

void FacebookPlatform::SendEvent(std::string_view eventName, const ValueMap& parameters)
{
    if (!Service().IsInitialized())
        return;
    Json sent = Json::Object();
    for (const auto& [key, value] : parameters.Entries())
        sent.Set(key, value.AsSent());
    Service().LogAppEvent(eventName, std::move(sent));
}

void FacebookPlatform::SendDailyInterstitialEvent() const
{
    // Nothing here limits this to once a day; the caller has to.
    SendStandardEvent("fb_mobile_add_to_wishlist", "AddedToWishlist");
}

void FacebookPlatform::SendDailyRewardVideoEvent() const
{
    SendStandardEvent("fb_mobile_add_to_cart", "AddedToCart");
}

void FacebookPlatform::SendRewardedAdShow() const
{
    SendStandardEvent("fb_mobile_initiated_checkout", "InitiatedCheckout");
}

void FacebookPlatform::SendInterstitialShow() const
{
    SendStandardEvent("fb_mobile_add_payment_info", "AddedPaymentInfo");
}

void FacebookPlatform::SendLevelComplete() const
{
    SendStandardEvent("fb_mobile_level_achieved", "AchievedLevel");
}

void FacebookPlatform::SendRemoveAd() const
{
    SendStandardEvent("fb_mobile_complete_registration", "CompletedRegistration");
}

void FacebookPlatform::SendIAAAdEvent(float price) const
{
    // The remote text is only a switch here: its content is not read.
    if (!Service().IsInitialized() || FirebaseRemoteConfig::FullscreenFB().empty())
        return;
    Service().LogPurchase(price, RevenueCurrency);
    ZorvLogger::Log(TAG, Format("Purchase {0}", price));
}
} // namespace Zorvane
