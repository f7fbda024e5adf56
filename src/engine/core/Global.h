#pragma once

#include <memory>
#include <utility>

// State of which a running game has exactly one. It is all dropped together, so one process can boot many times.
class Globals
{
public:
    // Destroys every global, the youngest first.
    static void Reset();
    // Runs `teardown` once, at the next reset.
    static void OnReset(void (*teardown)());

    template <class T>
    static inline T* Slot = nullptr;

    template <class T>
    static T& Adopt(T* instance)
    {
        delete std::exchange(Slot<T>, instance);
        OnReset([] { delete std::exchange(Slot<T>, nullptr); });
        return *instance;
    }
};

[[noreturn]] void AbortOnMissingProvider(const char* signature);

// The one T, made on first use.
template <class T>
T& Global()
{
    return Globals::Slot<T> ? *Globals::Slot<T> : Globals::Adopt(new T());
}

// Chooses the implementation that Provided<Interface>() gives from now on.
template <class Interface>
Interface& Provide(std::unique_ptr<Interface> implementation)
{
    return Globals::Adopt(implementation.release());
}

template <class Interface>
bool IsProvided()
{
    return Globals::Slot<Interface> != nullptr;
}

template <class Interface>
Interface& Provided()
{
    if (!Globals::Slot<Interface>)
        AbortOnMissingProvider(__PRETTY_FUNCTION__);
    return *Globals::Slot<Interface>;
}
