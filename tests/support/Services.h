#pragma once

#include "engine/core/Json.h"

// What a local service has been told: "analytics", "social", "attribution" or "crash_reports".
class ServiceLog
{
public:
    explicit ServiceLog(std::string_view service = "analytics");

    // Every line, oldest first.
    std::vector<Json> Entries() const;
    std::vector<std::string> EventNames() const;
    int Count(std::string_view eventName) const;
    // Of the latest such event; null if there is none.
    Json Params(std::string_view eventName) const;
    // The same without the parameters that the analytics service adds to every event.
    Json OwnParams(std::string_view eventName) const;
    // Every event with its own parameters, oldest first: `ad_show{"ad_format":"INTER"}`.
    std::vector<std::string> Described() const;
    void Clear() const;

private:
    std::string m_Path;
};

// For a test that does not boot the game: makes analytics ready at once, with an empty log.
// Like any start, it counts an active day and stamps the first open.
void StartAnalytics();

// Gives a remote key that value at once. In a test without services, keys that were not set then read as the SDK's
// defaults or as empty, and no longer as the caller's fallback.
void SetRemoteValue(std::string_view key, const Json& value);
