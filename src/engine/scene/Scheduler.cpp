/*
 * Keeps routines and delayed calls waiting and runs them when they are due. A job waits either in
 * a heap ordered by deadline, which RunTimers drains, or in a list for RunEndOfFrame, and both
 * move the due jobs aside before running them. Objects hold only weak references to their jobs,
 * through which StopJobs ends them. A stopped job may stay queued, but Run then returns at once.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

#include <tuple>

namespace
{
// Thirty sixtieths must count as half a second, whichever way they were rounded.
constexpr double DeadlineSlack = 1e-4;
} // namespace

Job::Job(Routine routine) : m_Routine(std::move(routine)), m_Next(m_Routine.m_Frame), m_IsRoutine(true)
{
    m_Next.promise().m_Job = this;
}

Job::Job(Action action) : m_Action(std::move(action)), m_IsRoutine(false) {}

void Job::Run()
{
    if (m_IsOver)
        return;

    if (!m_IsRoutine)
    {
        // Marked over and moved out before the call, so that an action which stops its own job
        // neither runs twice nor destroys itself midway.
        m_IsOver = true;
        std::exchange(m_Action, nullptr)();
        return;
    }

    m_IsRunning = true;
    // SuspendAt may have set m_Next to a frame other than m_Routine's own, but the job ends only
    // with the latter.
    m_Next.resume();
    m_IsRunning = false;
    if (m_IsOver || m_Routine.m_Frame.done())
        Stop();
}

void Job::Stop()
{
    m_IsOver = true;
    // A routine that stops itself keeps its frame until it has suspended.
    if (m_IsRunning)
        return;
    m_Routine = {};
    m_Action = nullptr;
}

Scheduler& Scheduler::Instance()
{
    return Global<Scheduler>();
}

void Scheduler::Adopt(SceneObject& owner, const std::shared_ptr<Job>& job)
{
    std::erase_if(owner.m_Jobs, [](const std::weak_ptr<Job>& each) { return each.expired(); });
    owner.m_Jobs.push_back(job);
}

void Scheduler::StopJobs(SceneObject& owner, Kind kind)
{
    for (size_t i = 0; i < owner.m_Jobs.size(); ++i)
    {
        const std::shared_ptr<Job> job = owner.m_Jobs[i].lock();
        if (job && job->IsRoutine() == (kind == Kind::Routines))
            job->Stop();
    }
}

void Scheduler::RunAfter(std::shared_ptr<Job> job, double seconds)
{
    // A routine waits for the next frame even for 0 seconds: scheduled in frame 10, it resumes in
    // frame 11 at the earliest.
    const int earliestFrame = Clock::FrameCount() + (job->IsRoutine() ? 1 : 0);
    Push({Clock::Time() + (seconds > 0 ? seconds : 0), m_NextSerial++, earliestFrame, std::move(job)});
}

void Scheduler::RunAtEndOfFrame(std::shared_ptr<Job> job)
{
    m_EndOfFrame.push_back(std::move(job));
}

void Scheduler::RunTimers()
{
    // Gathered first, so that what a job schedules waits for the next pass.
    while (!m_Alarms.empty() && m_Alarms.front().m_Deadline <= Clock::Time() + DeadlineSlack)
    {
        std::pop_heap(m_Alarms.begin(), m_Alarms.end(), IsLater);
        m_Due.push_back(std::move(m_Alarms.back()));
        m_Alarms.pop_back();
    }

    for (Alarm& alarm : m_Due)
    {
        // An alarm that is too early by frame goes back with its old deadline and serial, so it
        // keeps its place.
        if (alarm.m_EarliestFrame <= Clock::FrameCount())
            alarm.m_Job->Run();
        else
            Push(std::move(alarm));
    }
    m_Due.clear();
}

void Scheduler::RunEndOfFrame()
{
    // Jobs scheduled while these run land in the emptied list and wait for the next call.
    m_Ending.swap(m_EndOfFrame);
    for (const std::shared_ptr<Job>& job : m_Ending)
        job->Run();
    m_Ending.clear();
}

bool Scheduler::IsLater(const Alarm& left, const Alarm& right)
{
    // Standard heaps keep the largest in front, so "later" as the order puts the earliest there.
    return std::tie(left.m_Deadline, left.m_Serial) > std::tie(right.m_Deadline, right.m_Serial);
}

void Scheduler::Push(Alarm alarm)
{
    m_Alarms.push_back(std::move(alarm));
    std::push_heap(m_Alarms.begin(), m_Alarms.end(), IsLater);
}
