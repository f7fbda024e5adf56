/*
 * Carries events between the SDK and the game. Each event has an accessor, through which others
 * subscribe to a list in the one global Hub, and a raising method that hands the same list to
 * Raise. Raise drops the ended handlers, has CanInvokeEvent hold their number against the event's
 * limit, and calls them before it returns. Nothing is kept for later, so a handler must be
 * subscribed before the event it waits for is raised.
 */
#include "sdk/core/ZorvEventHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/ZorvLogger.h"

namespace Zorvane
{
namespace
{
using Text = ZorvEventHandler::Text;

constexpr int UsualLimit = 15;
// For the events whose handler fills a map. With a second live subscriber neither is called, and
// the map stays as the caller passed it.
constexpr int SoleSubscriber = 1;

struct Hub
{
    HubEvent<Text> trackEvent;
    HubEvent<Text, Text, double, Text, Text> adTrackEvent;
    HubEvent<double, Text, Text> purchaseTrackEvent;
    HubEvent<Text, Text, Text, Text> subscriptionTrackEvent;
    HubEvent<> showRateReviewFlowEvent;
    HubEvent<> showAppUpgradeFlowEvent;
    HubEvent<Action> showPrivacyPolicyFlowEvent;
    HubEvent<ValueMap&> publicParamsEvent;
    HubEvent<ValueMap&> defaultRemoteConfigEvent;
    HubEvent<const Attribution&> attributionEvent;
    HubEvent<> remoteConfigInitializedEvent;
    HubEvent<const std::vector<std::string>&> remoteConfigUpdatedEvent;
};
} // namespace

// No subscriber is an ordinary case and gives a quiet false, while a number above the limit is
// also logged and sent as an exception. With a limit of 15, 15 subscribers pass and 16 do not.
bool ZorvEventHandler::CanInvokeEvent(Text name, int subscribers, int limit)
{
    if (subscribers <= limit)
        return subscribers > 0;
    const std::string message = Format(
        "Event ({0}) has over 1 subscribers. Please make sure you are properly un-subscribing to actions!!!", name);
    ZorvLogger::LogError(message);
    AnalyticsManager::SendException(message);
    return false;
}

// The identity type leaves Args to be deduced from the event alone, so an argument may convert, as
// a string literal does to Text. For an event of ValueMap& the parameter collapses to ValueMap&,
// which is how a handler writes into the caller's own map. The result tells whether the handlers
// were called, not what they did.
template <class... Args>
bool ZorvEventHandler::Raise(const HubEvent<Args...>& event, Text name, int limit,
                             const std::type_identity_t<Args>&... arguments)
{
    // A copy is walked, since a handler may subscribe or unsubscribe.
    auto handlers = event.m_Handlers;
    // Ended handlers stay in the event's list until the next Subscribe. Without this step they
    // would count against the limit: one live and one ended handler would already block an event
    // that takes a sole subscriber.
    std::erase_if(handlers, [](const auto& handler) { return !handler; });
    if (!CanInvokeEvent(name, static_cast<int>(handlers.size()), limit))
        return false;
    // Handlers run in the order they subscribed. One that is added during the walk is first called
    // by the next raise.
    for (const auto& handler : handlers)
        handler(arguments...);
    return true;
}

HubEvent<Text>& ZorvEventHandler::OnTrackEvent()
{
    return Global<Hub>().trackEvent;
}

// The token is a view that is only sure to last for this call, so a handler that keeps it must
// copy it. The same holds for the other events that pass Text.
void ZorvEventHandler::TrackEvent(Text token)
{
    Raise(OnTrackEvent(), "TrackEvent", UsualLimit, token);
}

HubEvent<Text, Text, double, Text, Text>& ZorvEventHandler::OnAdTrackEvent()
{
    return Global<Hub>().adTrackEvent;
}

void ZorvEventHandler::AdTrackEvent(Text unitId, Text adType, double revenue, Text network, Text placement)
{
    Raise(OnAdTrackEvent(), "AdTrackEvent", UsualLimit, unitId, adType, revenue, network, placement);
}

HubEvent<double, Text, Text>& ZorvEventHandler::OnPurchaseTrackEvent()
{
    return Global<Hub>().purchaseTrackEvent;
}

void ZorvEventHandler::PurchaseTrackEvent(double revenue, Text currency, Text transactionId)
{
    Raise(OnPurchaseTrackEvent(), "PurchaseTrackEvent", UsualLimit, revenue, currency, transactionId);
}

HubEvent<Text, Text, Text, Text>& ZorvEventHandler::OnSubscriptionTrackEvent()
{
    return Global<Hub>().subscriptionTrackEvent;
}

void ZorvEventHandler::SubscriptionTrackEvent(Text price, Text currency, Text transactionId, Text receipt)
{
    Raise(OnSubscriptionTrackEvent(), "SubscriptionTrackEvent", UsualLimit, price, currency, transactionId, receipt);
}

HubEvent<>& ZorvEventHandler::OnShowRateReviewFlowEvent()
{
    return Global<Hub>().showRateReviewFlowEvent;
}

void ZorvEventHandler::ShowRateReviewFlowEvent()
{
    Raise(OnShowRateReviewFlowEvent(), "ShowRateReviewFlowEvent", UsualLimit);
}

HubEvent<>& ZorvEventHandler::OnShowAppUpgradeFlowEvent()
{
    return Global<Hub>().showAppUpgradeFlowEvent;
}

void ZorvEventHandler::ShowAppUpgradeFlowEvent()
{
    Raise(OnShowAppUpgradeFlowEvent(), "ShowAppUpgradeFlowEvent", UsualLimit);
}

HubEvent<Action>& ZorvEventHandler::OnShowPrivacyPolicyFlowEvent()
{
    return Global<Hub>().showPrivacyPolicyFlowEvent;
}

// Raise gives false both with no handler and with too many, and in either case the callback runs
// here so that the caller's flow goes on. Once a handler has been called, running the callback is
// left to it.
void ZorvEventHandler::ShowPrivacyPolicyFlowEvent(const Action& callback)
{
    if (!Raise(OnShowPrivacyPolicyFlowEvent(), "ShowPrivacyPolicyFlowEvent", UsualLimit, callback))
        callback();
}

HubEvent<ValueMap&>& ZorvEventHandler::OnPublicParamsEvent()
{
    return Global<Hub>().publicParamsEvent;
}

void ZorvEventHandler::GetPublicParams(ValueMap& paramDict)
{
    Raise(OnPublicParamsEvent(), "PublicParamsEvent", SoleSubscriber, paramDict);
}

HubEvent<ValueMap&>& ZorvEventHandler::OnDefaultRemoteConfigEvent()
{
    return Global<Hub>().defaultRemoteConfigEvent;
}

void ZorvEventHandler::DefaultRemoteConfigEvent(ValueMap& configDict)
{
    Raise(OnDefaultRemoteConfigEvent(), "DefaultRemoteConfigEvent", SoleSubscriber, configDict);
}

HubEvent<const Attribution&>& ZorvEventHandler::OnAttributionEvent()
{
    return Global<Hub>().attributionEvent;
}

void ZorvEventHandler::AttributionChangeEvent(const Attribution& attributionDict)
{
    Raise(OnAttributionEvent(), "AttributionEvent", UsualLimit, attributionDict);
}

HubEvent<>& ZorvEventHandler::OnRemoteConfigInitializedEvent()
{
    return Global<Hub>().remoteConfigInitializedEvent;
}

void ZorvEventHandler::RemoteConfigInitializedEvent()
{
    Raise(OnRemoteConfigInitializedEvent(), "RemoteConfigInitializedEvent", UsualLimit);
}

HubEvent<const std::vector<std::string>&>& ZorvEventHandler::OnRemoteConfigUpdatedEvent()
{
    return Global<Hub>().remoteConfigUpdatedEvent;
}

void ZorvEventHandler::RemoteConfigUpdatedEvent(const std::vector<std::string>& updatedList)
{
    Raise(OnRemoteConfigUpdatedEvent(), "RemoteConfigUpdatedEvent", UsualLimit, updatedList);
}
} // namespace Zorvane
