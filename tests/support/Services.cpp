/*
 * Lets tests read what the local services logged, and sets those services up without booting the
 * game. ServiceLog keeps only a path and reads the files again on each question, so its answers
 * follow what has been written so far. StartAnalytics and SetRemoteValue provide a service only if
 * none is there, and both act on global state that outlasts the call.
 */
#include "support/Services.h"

#include "engine/core/Files.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/EventManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "services/LocalAnalyticsService.h"
#include "services/LocalCrashReporter.h"
#include "services/LocalInstallService.h"
#include "services/LocalRemoteConfigService.h"
#include "services/LocalSocialService.h"

#include <algorithm>

ServiceLog::ServiceLog(std::string_view service) : m_Path(ServiceBehaviour::LogPath(service)) {}

std::vector<Json> ServiceLog::Entries() const
{
    std::vector<Json> entries;
    // The file ending in .1 holds the older lines, so it is read first. A file that cannot be read
    // counts as empty, while a line that is not JSON ends in an exception from value().
    for (const std::string& path : {m_Path + ".1", m_Path})
        for (const std::string& line : Strings::Lines(Files::Read(path).value_or("")))
            entries.push_back(Json::Parse(line).value());
    return entries;
}

std::vector<std::string> ServiceLog::EventNames() const
{
    std::vector<std::string> names;
    for (const Json& entry : Entries())
    {
        if (entry.Has("event"))
            names.push_back(entry["event"].AsString());
    }
    return names;
}

int ServiceLog::Count(std::string_view eventName) const
{
    return static_cast<int>(std::ranges::count(EventNames(), eventName));
}

Json ServiceLog::Params(std::string_view eventName) const
{
    Json params;
    for (const Json& entry : Entries())
    {
        // Each match overwrites the one before it, which leaves the latest.
        if (entry["event"].AsString() == eventName)
            params = entry["params"];
    }
    return params;
}

namespace
{
Json WithoutCommonParams(Json params)
{
    params.Remove("network_state");
    params.Remove("sdk_version");
    return params;
}
} // namespace

Json ServiceLog::OwnParams(std::string_view eventName) const
{
    return WithoutCommonParams(Params(eventName));
}

std::vector<std::string> ServiceLog::Described() const
{
    std::vector<std::string> events;
    for (const Json& entry : Entries())
    {
        if (entry.Has("event"))
            events.push_back(entry["event"].AsString() + WithoutCommonParams(entry["params"]).Dump());
    }
    return events;
}

void ServiceLog::Clear() const
{
    // Both files have to go, or Entries would still return the older lines.
    Files::Remove(m_Path + ".1");
    Files::Remove(m_Path);
}

void StartAnalytics()
{
    // The four are provided together, and the analytics service alone tells whether that has
    // happened.
    if (!IsProvided<AnalyticsService>())
    {
        Provide<AnalyticsService>(std::make_unique<LocalAnalyticsService>());
        Provide<CrashReporter>(std::make_unique<LocalCrashReporter>());
        Provide<InstallService>(std::make_unique<LocalInstallService>());
        Provide<SocialService>(std::make_unique<LocalSocialService>());
    }
    Zorvane::AnalyticsManager::Initialize({});
    // The back ends' readiness, then their questions about the install.
    MainQueue::Drain();
    MainQueue::Drain();
    // Cleared only after both drains, so that events logged by the start itself do not count in
    // the test.
    ServiceLog().Clear();
    ServiceLog("social").Clear();
}

void SetRemoteValue(std::string_view key, const Json& value)
{
    // The key is added to the values already set, so earlier calls keep their effect.
    Settings::Set("remote_config.values", Settings::Value("remote_config.values").Set(key, value));
    if (!IsProvided<RemoteConfigService>())
    {
        Provide<RemoteConfigService>(std::make_unique<LocalRemoteConfigService>());
        Zorvane::FirebaseRemoteConfig::Initialization();
    }
    // The stored value is fetched, then activated, and only then are listeners told, so that they
    // read the new one.
    Provided<RemoteConfigService>().Fetch({});
    Provided<RemoteConfigService>().Activate({});
    Zorvane::EventManager::OnConfigUpdated();
}
