#pragma once

#include "engine/core/Global.h"
#include "engine/core/Lifetime.h"

// What all singletons share: a set-up that runs once, and a way to end them early.
class ISingleton
{
public:
    virtual ~ISingleton() = default;

    bool IsInited() const { return m_IsInited; }

    // Runs OnInit unless it has run or is running.
    void Init()
    {
        if (std::exchange(m_HasBegunInit, true))
            return;
        OnInit();
        m_IsInited = true;
    }

    // The next Instance() makes a fresh one.
    virtual void Destroy() = 0;

protected:
    virtual void OnInit() {}

private:
    bool m_HasBegunInit = false;
    bool m_IsInited = false;
};

// A manager without a scene object, made on first use and dropped with the other globals.
template <class T>
class Singleton : public ISingleton, public Owner
{
public:
    Singleton(const Singleton&) = delete; // NOLINT(bugprone-crtp-constructor-accessibility): it builds nothing
    Singleton& operator=(const Singleton&) = delete;

    // The instance is published before its OnInit runs, so whatever that calls may ask for it again.
    static T& Instance()
    {
        if (!CheckInstance())
            Global<T>().Init();
        return Global<T>();
    }

    static bool CheckInstance() { return Globals::Slot<T> != nullptr; }

    void Destroy() override { delete std::exchange(Globals::Slot<T>, nullptr); }

private:
    // Only T derives from it, so that the instance it makes is a T.
    Singleton() = default;
    friend T;
};
