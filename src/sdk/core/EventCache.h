#pragma once

#include "sdk/core/ValueMap.h"

#include <deque>

namespace Zorvane
{
struct CachedEvent
{
    std::string eventName;
    ValueMap parameters;
};

// Events that wait in the store for a back end to be ready. When it is full the oldest go, and a stored text that
// cannot be read is discarded.
class EventCache
{
public:
    static constexpr auto CACHED_EVENT_KEY = "zorvane_event_cache_key";
    static constexpr size_t Capacity = 100;

    void Append(std::string_view eventName, const ValueMap& parameters);
    // Empties the cache, and gives its events, oldest first.
    std::vector<CachedEvent> TakeAll();

private:
    std::string Joined() const;

    // The JSON of each stored event, so that adding one need not parse the others.
    std::deque<std::string> m_Entries;
};
} // namespace Zorvane
