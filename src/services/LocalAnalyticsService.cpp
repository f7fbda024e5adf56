/*
 * Shapes events, user properties and the user id into JSON entries, which all pass through Collect
 * to be recorded.
 */
#include "services/LocalAnalyticsService.h"

#include "engine/core/Settings.h"

void LocalAnalyticsService::CheckDependencies(Callback<void(DependencyStatus)> done)
{
    // The simulated outcome has only two sides, so each failure becomes UnavailableOther.
    m_Behaviour.Answer(
        [done](bool works) { done(works ? DependencyStatus::Available : DependencyStatus::UnavailableOther); });
}

std::string LocalAnalyticsService::AppId() const
{
    return Settings::Text("analytics.app_id");
}

void LocalAnalyticsService::LogEvent(std::string_view name, const std::vector<JsonMember>& parameters)
{
    // Starts as an object, so an event without parameters still has its "params".
    Json params = Json::Object();
    for (const auto& [key, value] : parameters)
        params.Set(key, value);
    Json entry = Json::Object({{"event", name}});
    entry.Set("params", std::move(params));
    Collect(std::move(entry));
}

void LocalAnalyticsService::SetUserProperty(std::string_view name, std::string_view value)
{
    Collect(Json::Object({{"user_property", name}, {"value", value}}));
}

void LocalAnalyticsService::SetUserId(std::string_view userId)
{
    Collect(Json::Object({{"user_id", userId}}));
}

void LocalAnalyticsService::Collect(Json entry) const
{
    // Entries made before collection is enabled are dropped, not held back for later.
    if (m_IsCollecting)
        m_Behaviour.Record(std::move(entry));
}
