/*
 * Passes control between coroutine frames and the job they belong to. A wait tells the job which
 * frame it stopped in and hands the job to the scheduler; awaiting another routine goes straight
 * into its frame and returns to the caller's when it ends.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace
{
std::shared_ptr<Job> Suspend(Routine::Frame frame)
{
    Job& job = *frame.promise().m_Job;
    job.SuspendAt(frame);
    return job.shared_from_this();
}
} // namespace

void JobHandle::Stop() const
{
    if (const std::shared_ptr<Job> job = m_Job.lock())
        job->Stop();
}

bool JobHandle::IsRunning() const
{
    const std::shared_ptr<Job> job = m_Job.lock();
    return job && !job->IsOver();
}

Routine& Routine::operator=(Routine other) noexcept
{
    std::swap(m_Frame, other.m_Frame);
    return *this;
}

Routine::~Routine()
{
    if (m_Frame)
        m_Frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const
{
    promise_type& promise = m_Frame.promise();
    promise.m_Caller = caller;
    promise.m_Job = caller.promise().m_Job;
    // Resuming nothing gives control back to whoever resumed the job, so a stopped job never
    // enters the nested routine.
    if (promise.m_Job->IsOver())
        return std::noop_coroutine();
    return m_Frame;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept
{
    const promise_type& promise = frame.promise();
    // The outermost routine has no caller to go on with.
    if (!promise.m_Caller || promise.m_Job->IsOver())
        return std::noop_coroutine();
    return promise.m_Caller;
}

void Wait::await_suspend(Routine::Frame frame) const
{
    Scheduler::Instance().RunAfter(Suspend(frame), m_Seconds);
}

void EndOfFrame::await_suspend(Routine::Frame frame) const
{
    Scheduler::Instance().RunAtEndOfFrame(Suspend(frame));
}
