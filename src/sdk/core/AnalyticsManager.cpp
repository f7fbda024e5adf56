/*
 * Passes events to the analytics platforms that are ready and caches them while none is.
 * Initialize() creates both platforms, and each joins the shared list when its own start-up calls
 * back. Once Firebase is ready, the cached events are sent again, the install referrer is asked
 * for and the caller's callback runs, in that order.
 */
#include "sdk/core/AnalyticsManager.h"

#include "sdk/core/EventCache.h"
#include "sdk/core/EventManager.h"
#include "sdk/core/FacebookPlatform.h"
#include "sdk/core/FirebasePlatform.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvLogger.h"
#include "services/InstallService.h"

namespace Zorvane
{
namespace
{
constexpr auto ReferrerTag = "Refer";

// The list holds plain pointers into the two optionals, so these must not be reset or filled anew
// after Initialize().
struct Analytics : Owner
{
    // Both exist from Initialize() on.
    std::optional<FirebasePlatform> m_firebasePlatform;
    std::optional<FacebookPlatform> m_facebookPlatform;
    // Those that are ready, in the order they became so.
    std::vector<AnalyticsPlatform*> m_platforms;
    EventCache m_cache;
};

Analytics& State()
{
    return Global<Analytics>();
}

// Only a success sends an event, an error is just logged, and any other function name is ignored.
void OnReferrer(const std::string& function, const std::string& text)
{
    if (function == "OnSuccess")
    {
        ZorvLogger::Log(ReferrerTag, "OnSuccess: " + text);
        ZorvLogger::Log(ReferrerTag, "ANDROID_CALLBACK : Success : " + text);
        AnalyticsManager::SendEvent("analytic_referrer", ValueMap().SetInPieces("referrer", text));
    }
    else if (function == "OnError")
        ZorvLogger::Log(ReferrerTag, "OnError: " + text);
}

void OnAnalyticsServiceReady(const Action& onInitializeComplete)
{
    Analytics& state = State();
    // Joins the list before the cached events are sent: with an empty list SendEvent() would put
    // them back into the cache.
    state.m_platforms.push_back(&*state.m_firebasePlatform);
    for (const CachedEvent& event : state.m_cache.TakeAll())
        AnalyticsManager::SendEvent(event.eventName, event.parameters);
    Provided<InstallService>().GetReferrer({&state, OnReferrer});
    if (onInitializeComplete)
        onInitializeComplete();
}
} // namespace

void AnalyticsManager::Initialize(Action onInitializeComplete)
{
    Analytics& state = State();
    // A repeated call does nothing, and its callback is not kept.
    if (state.m_firebasePlatform)
        return;
    StatusManager::SessionStart();
    // Both platforms exist before either is started, so a start-up that calls back at once finds
    // its object in place.
    state.m_facebookPlatform.emplace();
    state.m_firebasePlatform.emplace();
    state.m_firebasePlatform->Init([callback = std::move(onInitializeComplete)] { OnAnalyticsServiceReady(callback); });
    state.m_facebookPlatform->Init([] { State().m_platforms.push_back(FB()); });
}

bool AnalyticsManager::IsInitialized()
{
    // True as soon as one platform is ready, not only when both are.
    return !State().m_platforms.empty();
}

void AnalyticsManager::SendEvent(std::string_view eventName)
{
    SendEvent(eventName, ValueMap());
}

void AnalyticsManager::SendEvent(std::string_view eventName, std::initializer_list<NamedValue> parameters)
{
    SendEvent(eventName, ValueMap(parameters));
}

void AnalyticsManager::SendEvent(std::string_view eventName, const ValueMap& parameters)
{
    // No return is needed after caching: the list is empty then, and the loop below does nothing.
    if (!IsInitialized())
        State().m_cache.Append(eventName, parameters);
    for (AnalyticsPlatform* platform : State().m_platforms)
        platform->SendEvent(eventName, parameters);
}

// Ready platforms get the bare value. The cache holds maps, so there the value is wrapped under
// "param" and later sent through the map overload.
void AnalyticsManager::SendEvent(std::string_view eventName, const Value& param)
{
    // The cache keeps even nothing as a parameter.
    if (!IsInitialized())
        State().m_cache.Append(eventName, ValueMap{{"param", param}});
    for (AnalyticsPlatform* platform : State().m_platforms)
        platform->SendEvent(eventName, param);
}

void AnalyticsManager::SendEvent(std::string_view eventName, std::string_view eventParam, const Value& param)
{
    SendEvent(eventName, ValueMap().Set(eventParam, param));
}

// Unlike events, this is not cached: it reaches only the platforms ready at the time of the call.
// The same holds for the user id, exceptions and virtual currency below.
void AnalyticsManager::UserProperty(std::string_view name, std::string_view value)
{
    for (AnalyticsPlatform* platform : State().m_platforms)
        platform->UserProperty(name, value);
}

void AnalyticsManager::SetUserId(std::string_view userId)
{
    for (AnalyticsPlatform* platform : State().m_platforms)
        platform->SetUserId(userId);
}

void AnalyticsManager::SendException(std::string_view message)
{
    for (AnalyticsPlatform* platform : State().m_platforms)
        platform->SendException(message);
}

void AnalyticsManager::EarnVirtualCurrency(std::string_view currency, int value, std::string_view type,
                                           std::string_view cart)
{
    for (AnalyticsPlatform* platform : State().m_platforms)
        platform->EarnVirtualCurrency(currency, value, type, cart);
}

void AnalyticsManager::SpendVirtualCurrency(std::string_view currency, int value, std::string_view type,
                                            std::string_view cart)
{
    for (AnalyticsPlatform* platform : State().m_platforms)
        platform->SpendVirtualCurrency(currency, value, type, cart);
}

void AnalyticsManager::LevelComplete()
{
    EventManager::HandleLevelSuccessEvent();
}

FacebookPlatform* AnalyticsManager::FB()
{
    // Null before Initialize(). Afterwards the object is returned even if it is not ready yet and
    // so not in the list.
    std::optional<FacebookPlatform>& platform = State().m_facebookPlatform;
    return platform ? &*platform : nullptr;
}
} // namespace Zorvane
