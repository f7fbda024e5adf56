#pragma once

#include "engine/core/Callback.h"

#include <vector>

// Handlers that run in the order they were connected, each only while its owner lives.
template <class... Args>
class Signal
{
public:
    void Connect(const Owner* owner, std::function<void(Args...)> handler)
    {
        std::erase_if(m_Handlers, [](const Handler& each) { return !each; });
        m_Handlers.emplace_back(owner, std::move(handler));
    }

    void Disconnect(const Owner* owner)
    {
        std::erase_if(m_Handlers, [owner](const Handler& each) { return each.BelongsTo(owner); });
    }

    void Clear() { m_Handlers.clear(); }

    int Count() const
    {
        int count = 0;
        for (const Handler& handler : m_Handlers)
            count += handler ? 1 : 0;
        return count;
    }

    // Walks a snapshot, so a handler may connect, disconnect or destroy the signal.
    void Raise(Args... args) const
    {
        const std::vector<Handler> snapshot = m_Handlers;
        for (const Handler& handler : snapshot)
            handler(args...);
    }

private:
    using Handler = Callback<void(Args...)>;

    std::vector<Handler> m_Handlers;
};
