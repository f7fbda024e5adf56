#pragma once

#include "engine/core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <memory>

class Job;

// A handle on a running routine or a delayed call. It stays safe to use after that has ended.
class JobHandle
{
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job) : m_Job(std::move(job)) {}

    // May be called from inside the routine, which then ends at its next co_await.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<Job> m_Job;
};

// A function that spans frames; SceneObject::StartRoutine runs it. It can await Wait, NextFrame, EndOfFrame and other
// routines. Write it as a member function that takes its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always
    {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type
    {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        Job* m_Job = nullptr;
        Frame m_Caller;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Job;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// co_await Wait(seconds): goes on in the timer pass of a later frame, once that much frame time has passed.
struct Wait : std::suspend_always
{
    explicit Wait(double seconds) : m_Seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    double m_Seconds;
};

struct NextFrame : Wait
{
    NextFrame() : Wait(0) {}
};

// Goes on after this frame's layout pass.
struct EndOfFrame : std::suspend_always
{
    void await_suspend(Routine::Frame frame) const;
};
