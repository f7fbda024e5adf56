#pragma once

#include "engine/core/Lifetime.h"

#include <functional>

// For callbacks that run at once, or that the callee ties to an owner itself.
using Action = std::function<void()>;

template <class Signature>
class Callback;

// A function that is kept for later and dies with its owner: `{this, [this] { ... }}`.
// Calling an empty or dead one does nothing.
template <class... Args>
class Callback<void(Args...)>
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Owner* owner, std::function<void(Args...)> function)
        : m_Life(owner->Life()), m_Function(std::move(function))
    {
    }

    explicit operator bool() const { return m_Life.IsAlive() && m_Function; }
    bool BelongsTo(const Owner* owner) const { return m_Life == owner->Life(); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // A copy runs, because the function may clear or replace this callback.
        const auto function = m_Function;
        function(std::forward<Args>(args)...);
    }

private:
    LifeToken m_Life;
    std::function<void(Args...)> m_Function;
};
