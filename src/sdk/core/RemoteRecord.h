#pragma once

#include "engine/core/JsonRecord.h"
#include "sdk/core/FirebaseRemoteConfig.h"
#include "sdk/core/ZorvLogger.h"

namespace Zorvane
{
// Reads the JSON `text` of the remote value `key`. Nothing if it is empty or unreadable; the latter is logged.
template <class T>
std::optional<T> ParseRemoteRecord(std::string_view key, const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    std::optional<T> record = FromJson<T>(text);
    if (!record)
        ZorvLogger::LogError(Format("The remote value \"{0}\" is unreadable", key));
    return record;
}

template <class T>
std::optional<T> ReadRemoteRecord(std::string_view key)
{
    return ParseRemoteRecord<T>(key, FirebaseRemoteConfig::GetStringValue(key));
}
} // namespace Zorvane
