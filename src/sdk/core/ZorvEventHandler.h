#pragma once

#include "engine/core/Callback.h"
#include "sdk/core/ValueMap.h"

#include <algorithm>

namespace Zorvane
{
// One event of the hub. A subscription ends with its owner.
template <class... Args>
class HubEvent
{
public:
    void Subscribe(const Owner* owner, std::function<void(Args...)> handler)
    {
        std::erase_if(m_Handlers, [](const Handler& each) { return !each; });
        m_Handlers.emplace_back(owner, std::move(handler));
    }

    // Ends the owner's latest subscription.
    void Unsubscribe(const Owner* owner)
    {
        const auto latest = std::find_if(m_Handlers.rbegin(), m_Handlers.rend(),
                                         [owner](const Handler& each) { return each.BelongsTo(owner); });
        if (latest != m_Handlers.rend())
            m_Handlers.erase(std::prev(latest.base()));
    }

private:
    friend class ZorvEventHandler;

    using Handler = Callback<void(Args...)>;

    std::vector<Handler> m_Handlers;
};

// Where an install came from.
struct Attribution
{
    static constexpr auto Unknown = "null";

    std::string campaign;
    std::string adset;
    std::string ad;

    ValueMap ToMap() const { return {{"campaign", campaign}, {"adset", adset}, {"ad", ad}}; }
};

// How the SDK reaches the game, and its parts each other:
//     ZorvEventHandler::OnPublicParamsEvent().Subscribe(this, [](ValueMap& params) { params.Set("level", 3); });
// An event with too many subscribers is reported as a leak, and not raised.
class ZorvEventHandler
{
public:
    using Text = std::string_view;

    static HubEvent<Text>& OnTrackEvent();
    static void TrackEvent(Text token);

    static HubEvent<Text, Text, double, Text, Text>& OnAdTrackEvent();
    static void AdTrackEvent(Text unitId, Text adType, double revenue, Text network, Text placement);

    static HubEvent<double, Text, Text>& OnPurchaseTrackEvent();
    static void PurchaseTrackEvent(double revenue, Text currency, Text transactionId);

    static HubEvent<Text, Text, Text, Text>& OnSubscriptionTrackEvent();
    static void SubscriptionTrackEvent(Text price, Text currency, Text transactionId, Text receipt);

    static HubEvent<>& OnShowRateReviewFlowEvent();
    static void ShowRateReviewFlowEvent();

    static HubEvent<>& OnShowAppUpgradeFlowEvent();
    static void ShowAppUpgradeFlowEvent();

    // The handler shows the notice, and runs the action when the player goes on. With no handler it runs at once.
    static HubEvent<Action>& OnShowPrivacyPolicyFlowEvent();
    static void ShowPrivacyPolicyFlowEvent(const Action& callback);

    // Takes one subscriber, who adds the parameters that every analytics event carries.
    static HubEvent<ValueMap&>& OnPublicParamsEvent();
    static void GetPublicParams(ValueMap& paramDict);

    // Takes one subscriber, who adds the game's defaults of the remote configuration.
    static HubEvent<ValueMap&>& OnDefaultRemoteConfigEvent();
    static void DefaultRemoteConfigEvent(ValueMap& configDict);

    static HubEvent<const Attribution&>& OnAttributionEvent();
    static void AttributionChangeEvent(const Attribution& attributionDict);

    static HubEvent<>& OnRemoteConfigInitializedEvent();
    static void RemoteConfigInitializedEvent();

    static HubEvent<const std::vector<std::string>&>& OnRemoteConfigUpdatedEvent();
    static void RemoteConfigUpdatedEvent(const std::vector<std::string>& updatedList);

private:
    static bool CanInvokeEvent(Text name, int subscribers, int limit);
    template <class... Args>
    static bool Raise(const HubEvent<Args...>& event, Text name, int limit,
                      const std::type_identity_t<Args>&... arguments);
};
} // namespace Zorvane
