#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

#include <vector>

class SceneObject;

// A routine or a delayed call, from its start to its end.
class Job : public std::enable_shared_from_this<Job>
{
public:
    explicit Job(Routine routine);
    explicit Job(Action action);

    bool IsRoutine() const { return m_IsRoutine; }
    bool IsOver() const { return m_IsOver; }
    // Notes where a routine goes on.
    void SuspendAt(Routine::Frame frame) { m_Next = frame; }
    void Run();
    void Stop();

private:
    Routine m_Routine;
    Routine::Frame m_Next;
    Action m_Action;
    bool m_IsRoutine;
    bool m_IsRunning = false;
    bool m_IsOver = false;
};

// Holds the jobs that wait, and runs each when its time has come. Equal deadlines keep the order of scheduling.
class Scheduler
{
public:
    enum class Kind
    {
        Routines,
        Invokes,
    };

    static Scheduler& Instance();

    static void Adopt(SceneObject& owner, const std::shared_ptr<Job>& job);
    static void StopJobs(SceneObject& owner, Kind kind);

    void RunAfter(std::shared_ptr<Job> job, double seconds);
    void RunAtEndOfFrame(std::shared_ptr<Job> job);

    void RunTimers();
    void RunEndOfFrame();

private:
    struct Alarm
    {
        double m_Deadline;
        int64_t m_Serial;
        int m_EarliestFrame;
        std::shared_ptr<Job> m_Job;
    };

    static bool IsLater(const Alarm& left, const Alarm& right);
    void Push(Alarm alarm);

    // A heap with the earliest on top.
    std::vector<Alarm> m_Alarms;
    std::vector<Alarm> m_Due;
    std::vector<std::shared_ptr<Job>> m_EndOfFrame;
    std::vector<std::shared_ptr<Job>> m_Ending;
    int64_t m_NextSerial = 0;
};
