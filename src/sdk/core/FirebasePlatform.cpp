/*
 * Hands events, user properties and exceptions to the analytics service and the crash reporter.
 * Init starts a check that reports through a callback, and only its success leads to Activate,
 * which sets `m_IsInit`; the senders test that flag and drop what comes earlier. The currency
 * methods and the single-value overload end in the map overload of SendEvent, where GetParams
 * joins the event's own parameters to the common ones.
 */
#include "sdk/core/FirebasePlatform.h"

#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "sdk/core/AnalyticsPreference.h"
#include "sdk/core/StatusManager.h"
#include "sdk/core/ZorvEventHandler.h"
#include "sdk/core/ZorvLogger.h"
#include "services/AnalyticsService.h"
#include "services/CrashReporter.h"

namespace Zorvane
{
namespace
{
constexpr auto TAG = "FirebasePlatform";

constexpr int NotReachable = 0;
constexpr int ReachableByLocalNetwork = 2;

AnalyticsService& Service()
{
    return Provided<AnalyticsService>();
}

// The events that tell where the install came from have none.
ValueMap CommonParams(std::string_view eventName)
{
    // The game fills the map first and only absent keys are added, so a `network_state` or
    // `sdk_version` set by the game stands. Otherwise `network_state` is 2 with a network and 0
    // without; the kind of network is not told apart.
    ValueMap common;
    if (eventName == "analytic_referrer" || eventName == "af_attribution" || eventName == "trafficsource")
        return common;
    ZorvEventHandler::GetPublicParams(common);
    if (!common.Has("network_state"))
        common.Set("network_state", Device::HasNetwork() ? ReachableByLocalNetwork : NotReachable);
    if (!common.Has("sdk_version"))
        common.Set("sdk_version", StatusConst::SDKVersion);
    return common;
}

// Reached only through LogEvent, so the limits are checked only while verbose logging is on.
void LogIfOver(int amount, int limit)
{
    if (amount > limit)
        ZorvLogger::LogError(TAG, Format("Event params is {0}, more than the limit {1}", amount, limit));
}

// What is over the service's limits is still sent.
void LogEvent(std::string_view eventName, const ValueMap& own, const ValueMap& common)
{
    std::vector<std::string> entries;
    for (const ValueMap* map : {&own, &common})
    {
        for (const auto& [key, value] : map->Entries())
        {
            const std::string text = value.ToString();
            LogIfOver(Strings::Utf8Length(text), AnalyticsService::MaxTextLength);
            entries.push_back(Format(" [{0}: {1}]", key, text));
        }
    }
    // Both maps count towards the limit: 3 own and 5 common parameters make 8 entries.
    LogIfOver(static_cast<int>(entries.size()), AnalyticsService::MaxParameters);
    const std::string params = entries.empty() ? "" : ". params: " + Strings::Join(entries, ",");
    ZorvLogger::Log(Format("FirebasePlatform: {0}{1}", eventName, params));
}

std::vector<JsonMember> GetParams(std::string_view eventName, const ValueMap& own)
{
    const ValueMap common = CommonParams(eventName);
    if (ZorvLogger::IsVerboseLoggingEnabled())
        LogEvent(eventName, own, common);

    // Common parameters go first and the event's own after them; the lists are joined, not merged
    // by key.
    std::vector<JsonMember> params;
    params.reserve(common.Entries().size() + own.Entries().size());
    for (const ValueMap* map : {&common, &own})
        for (const auto& [key, value] : map->Entries())
            params.push_back({key, value.AsSent()});
    return params;
}

ValueMap CurrencyParams(std::string_view currency, int value, std::string_view type, std::string_view cart)
{
    return {{AnalyticsService::ParameterVirtualCurrencyName, currency},
            {AnalyticsService::ParameterValue, value},
            {"cart", cart},
            {"type", type}};
}
} // namespace

void FirebasePlatform::Init(Action onInitializeComplete)
{
    // Once ready, a further call returns without running its callback. After a failed check the
    // flag is still false, so Init can be called again.
    if (m_IsInit)
        return;
    const auto onChecked = [this, callback = std::move(onInitializeComplete)](DependencyStatus status) {
        if (status != DependencyStatus::Available)
            return ZorvLogger::Log(TAG, Format("Could not resolve the dependencies: {0}", status));
        // Activate comes first because the callback may send events, which SendEvent drops while
        // `m_IsInit` is false.
        Activate();
        callback();
    };
    Service().CheckDependencies({this, onChecked});
}

void FirebasePlatform::Activate()
{
    m_IsInit = true;
    Service().EnableCollection();
    Provided<CrashReporter>().ReportUncaughtExceptionsAsFatal();
    ZorvLogger::Log(TAG, "Application id: " + Service().AppId());
}

void FirebasePlatform::SetUserId(std::string_view userId)
{
    // An id given too early is not kept, so it has to be set after Init's callback has run.
    if (m_IsInit)
        Service().SetUserId(userId);
}

void FirebasePlatform::SendEvent(std::string_view eventName, const Value& param)
{
    SendEvent(eventName, param.IsNone() ? ValueMap() : ValueMap{{"param", param}});
}

void FirebasePlatform::SendEvent(std::string_view eventName, const ValueMap& parameters)
{
    if (!m_IsInit)
        return;
    Service().LogEvent(eventName, GetParams(eventName, parameters));
    // Events dropped by the check above never reach the count.
    AnalyticsPreference::SetEventCount(eventName);
}

void FirebasePlatform::UserProperty(std::string_view name, std::string_view value)
{
    if (!m_IsInit)
        return;
    ZorvLogger::Log(Format("FirebasePlatform UserProperty :  {0} = {1}", name, value));
    Service().SetUserProperty(name, value);
}

void FirebasePlatform::EarnVirtualCurrency(std::string_view currency, int value, std::string_view type,
                                           std::string_view cart)
{
    // Going through SendEvent gives the currency events the same flag check, common parameters and
    // count as other events.
    SendEvent(AnalyticsService::EventEarnVirtualCurrency, CurrencyParams(currency, value, type, cart));
}

void FirebasePlatform::SpendVirtualCurrency(std::string_view currency, int value, std::string_view type,
                                            std::string_view cart)
{
    SendEvent(AnalyticsService::EventSpendVirtualCurrency, CurrencyParams(currency, value, type, cart));
}

void FirebasePlatform::SendException(std::string_view message)
{
    // Exceptions go straight to the crash reporter, without common parameters or an event count.
    if (m_IsInit)
        Provided<CrashReporter>().LogException(message);
}
} // namespace Zorvane
