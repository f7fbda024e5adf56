#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

// Tells whether an Owner still lives. Main thread only, so the count is a plain integer.
class LifeToken
{
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : m_State(other.m_State)
    {
        if (m_State && m_State != &Ended)
            ++m_State->m_Holders;
    }
    LifeToken(LifeToken&& other) noexcept : m_State(std::exchange(other.m_State, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept
    {
        std::swap(m_State, other.m_State);
        return *this;
    }
    ~LifeToken()
    {
        if (m_State && m_State != &Ended)
            Release();
    }

    bool IsAlive() const { return m_State && m_State->m_IsAlive; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Owner;

    struct State
    {
        int m_Holders = 1;
        bool m_IsAlive = true;
    };

    void Release();

    // Shared by the owners that ended before anyone asked for their life; it is never counted or freed.
    static State Ended;

    State* m_State = nullptr;
};

// Something that handles point at and that callbacks belong to. Derive from it, or keep one as a member and call
// Renew() to cancel everything given out in its name so far.
class Owner
{
public:
    Owner() = default;
    // A copy is another object with a life of its own.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { Expire(); }

    // Made when it is first asked for: most objects never give out a handle.
    const LifeToken& Life() const;
    void Renew();

protected:
    // Ends the life ahead of the destructor.
    void Expire()
    {
        if (!m_Life.m_State)
            m_Life.m_State = &LifeToken::Ended;
        else if (m_Life.m_State != &LifeToken::Ended)
            m_Life.m_State->m_IsAlive = false;
    }

private:
    mutable LifeToken m_Life;
};

[[noreturn]] void AbortOnDeadHandle();

// A weak handle: it tests false, and converts to a null pointer, once its object is gone.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object), m_Life(object ? object->Life() : LifeToken()) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the analyzer cannot count the holders that keep the state
    T* Get() const { return m_Life.IsAlive() ? m_Object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = Get();
        if (!object)
            AbortOnDeadHandle();
        return *object;
    }

private:
    T* m_Object = nullptr;
    LifeToken m_Life;
};
