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
