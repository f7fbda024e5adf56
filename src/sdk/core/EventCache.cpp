/*
 * Keeps waiting events as one JSON array in the store, with the text of each element also in
 * memory. Append() writes to both, while TakeAll() reads the store and then empties both. The
 * store has the last word: if its text differs from what memory would give, memory is rebuilt from
 * it.
 */
#include "sdk/core/EventCache.h"

#include "engine/core/Strings.h"
#include "engine/storage/Store.h"

namespace Zorvane
{
namespace
{
std::vector<Json> StoredEntries()
{
    const std::optional<Json> list = Json::Parse(Store::GetString(EventCache::CACHED_EVENT_KEY));
    std::vector<Json> entries = list ? list->Items() : std::vector<Json>();
    // Drops elements without a text name, which TakeAll() could not turn into an event.
    std::erase_if(entries, [](const Json& entry) { return !entry["eventName"].IsString(); });
    return entries;
}
} // namespace

void EventCache::Append(std::string_view eventName, const ValueMap& parameters)
{
    // In a new run memory is empty and joins to "[]", so a list left by an earlier run differs and
    // is loaded first; without this the write below would replace it.
    if (Store::GetString(CACHED_EVENT_KEY) != Joined())
    {
        m_Entries.clear();
        for (const Json& entry : StoredEntries())
            m_Entries.push_back(entry.Dump());
    }

    Json stored = Json::Object();
    for (const auto& [key, value] : parameters.Entries())
        stored.Set(key, value.AsStored());
    m_Entries.push_back(Json::Object({{"eventName", eventName}, {"parameters", std::move(stored)}}).Dump());
    while (m_Entries.size() > Capacity)
        m_Entries.pop_front();
    Store::SetString(CACHED_EVENT_KEY, Joined());
}

std::vector<CachedEvent> EventCache::TakeAll()
{
    std::vector<CachedEvent> events;
    for (const Json& entry : StoredEntries())
    {
        CachedEvent& event = events.emplace_back();
        event.eventName = entry["eventName"].AsString();
        for (const auto& [key, value] : entry["parameters"].Members())
            event.parameters.Set(key, Value(value));
    }
    m_Entries.clear();
    Store::DeleteKey(CACHED_EVENT_KEY);
    return events;
}

std::string EventCache::Joined() const
{
    return '[' + Strings::Join(m_Entries, ",") + ']';
}
} // namespace Zorvane
