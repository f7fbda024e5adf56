#pragma once

#include "app/core/AnyValue.h"
#include "app/core/Singleton.h"
#include "app/definitions/EventName.h"
#include "engine/core/Callback.h"

#include <map>

// What one raise hands to all its handlers; a change made by one is seen by those after it.
struct EventInfo
{
    std::string Name;
    AnyValue Value;
    AnyList ValueList;
};

using EventDelegateCallback = Callback<void(EventInfo&)>;

// The bus between parts of the game that do not know each other. A raise runs the handlers of a name at once, in the
// order they were registered.
class EventManager : public Singleton<EventManager>
{
public:
    // The handler is a lambda or a member function of the owner, with or without an EventInfo parameter. It goes when
    // its owner does, so only one that must stop earlier needs removing.
    template <class Self, class Handler>
    void RegisterEvent(std::string_view name, Self* owner, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler> && std::is_invocable_v<Handler, Self*, EventInfo&>)
            RegisterEvent(name, {owner, [owner, handler](EventInfo& info) { (owner->*handler)(info); }});
        else if constexpr (std::is_member_function_pointer_v<Handler>)
            RegisterEvent(name, {owner, [owner, handler](EventInfo&) { (owner->*handler)(); }});
        else if constexpr (std::is_invocable_v<Handler, EventInfo&>)
            RegisterEvent(name, {owner, std::move(handler)});
        else
            RegisterEvent(name, {owner, [handler = std::move(handler)](EventInfo&) { handler(); }});
    }
    void RegisterEvent(std::string_view name, EventDelegateCallback callback);

    // Removes the owner's latest registration under the name.
    void RemoveEvent(std::string_view name, const Owner* owner);
    void RemoveAllEvent();

    void TriggerEvent(std::string_view name, AnyValue value = {});
    void TriggerEvent(std::string_view name, std::initializer_list<AnyValue> values);

private:
    using Handlers = std::vector<EventDelegateCallback>;

    Handlers Snapshot(std::string_view name) const;

    std::map<std::string, Handlers, std::less<>> m_EventDict;
};
