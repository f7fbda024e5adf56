/*
 * Keeps one stored counter for each event name, under a fixed prefix followed by the name; reading
 * and counting share KeyOf() so that they meet at the same key.
 */
#include "sdk/core/AnalyticsPreference.h"

#include "engine/storage/Store.h"
#include "sdk/core/StatusManager.h"

namespace Zorvane
{
namespace
{
std::string KeyOf(std::string_view eventName)
{
    return std::string("zorvane_event_sent_").append(eventName);
}
} // namespace

int AnalyticsPreference::GetEventCount(std::string_view eventName)
{
    return Store::GetInt(KeyOf(eventName));
}

void AnalyticsPreference::SetEventCount(std::string_view eventName)
{
    StatusManager::Increment(KeyOf(eventName));
}
} // namespace Zorvane
