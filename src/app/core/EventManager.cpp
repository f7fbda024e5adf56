/*
 * Keeps a list of callbacks for each event name and calls them synchronously when that name is
 * raised. Registration appends to the list, removal searches it from the back, and a raise builds
 * one EventInfo that its handlers share. The two forms of raise differ only in whether they fill
 * the single value or the list.
 */
#include "app/core/EventManager.h"

#include <algorithm>

void EventManager::RegisterEvent(std::string_view name, EventDelegateCallback callback)
{
    if (name.empty() || !callback)
        return;
    Handlers& handlers = m_EventDict[std::string(name)];
    // Callbacks that have become empty are swept out here, so a name that is registered again and
    // again does not gather them.
    std::erase_if(handlers, [](const EventDelegateCallback& each) { return !each; });
    handlers.push_back(std::move(callback));
}

void EventManager::RemoveEvent(std::string_view name, const Owner* owner)
{
    const auto entry = m_EventDict.find(name);
    if (entry == m_EventDict.end())
        return;

    Handlers& handlers = entry->second;
    const auto latest = std::find_if(handlers.rbegin(), handlers.rend(),
                                     [owner](const EventDelegateCallback& each) { return each.BelongsTo(owner); });
    // A reverse iterator's base is one place further on. For owners A, B, A, removing A finds
    // index 2 with base 3, and stepping back erases index 2.
    if (latest != handlers.rend())
        handlers.erase(std::prev(latest.base()));
    // The reference to the list ends with its entry, so this has to be the last step.
    if (handlers.empty())
        m_EventDict.erase(entry);
}

void EventManager::RemoveAllEvent()
{
    m_EventDict.clear();
}

void EventManager::TriggerEvent(std::string_view name, AnyValue value)
{
    EventInfo info{std::string(name), std::move(value), {}};
    for (const EventDelegateCallback& handler : Snapshot(name))
        handler(info);
}

void EventManager::TriggerEvent(std::string_view name, std::initializer_list<AnyValue> values)
{
    EventInfo info{std::string(name), {}, values};
    for (const EventDelegateCallback& handler : Snapshot(name))
        handler(info);
}

// A raise walks a copy, so handlers that register or remove others change only later raises.
EventManager::Handlers EventManager::Snapshot(std::string_view name) const
{
    const auto entry = m_EventDict.find(name);
    return entry == m_EventDict.end() ? Handlers() : entry->second;
}
