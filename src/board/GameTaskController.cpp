/*
 * Tracks three kinds of work, each run by its own routines: tasks side by side, a queue and a
 * plain wait. Each calls the start action as it begins, clears its own mark when done and then
 * asks for the end action, which fires only if the other kinds are idle too.
 */
#include "board/GameTaskController.h"

#include "engine/core/Clock.h"

void GameTask::UseTime(float time)
{
    if (m_DelayTime > 0)
        m_DelayTime -= time;
}

void GameTaskController::Init(Callback<void()> startAction, Callback<void()> endAction)
{
    m_StartAction = std::move(startAction);
    m_EndAction = std::move(endAction);
    Cancel();
}

void GameTaskController::Cancel()
{
    // The routines stop first, since those of added tasks hold iterators into the list cleared
    // next. They never reach their own clean-up, so the flags are reset here.
    StopAllRoutines();
    m_AddTaskList.clear();
    m_QueueTaskList.clear();
    m_IsQueuePlaying = m_IsDoTask = m_IsWaiting = false;
    m_WaitTime = 0;
}

void GameTaskController::AddTask(GameTask task)
{
    // The iterator stays valid while other tasks come and go, as std::list guarantees.
    StartRoutine(PlayAdded(m_AddTaskList.insert(m_AddTaskList.end(), std::move(task))));
}

Routine GameTaskController::PlayAdded(std::list<GameTask>::iterator task)
{
    m_StartAction();
    if (task->m_DelayTime > 0)
        co_await Wait(task->m_DelayTime);
    if (std::optional<Routine> animation = std::move(task->m_AniTask))
        co_await std::move(*animation);
    m_AddTaskList.erase(task);
    TriggerEndAction();
}

void GameTaskController::EnqueueTask(GameTask task)
{
    m_QueueTaskList.push_back(std::move(task));
    if (!m_IsQueuePlaying)
        StartRoutine(PlayQueue());
}

Routine GameTaskController::PlayQueue()
{
    m_IsQueuePlaying = true;
    m_StartAction();
    while (!m_QueueTaskList.empty())
    {
        while (m_QueueTaskList.front().m_DelayTime > 0)
            co_await CountDownQueue();

        std::optional<Routine> animation = std::move(m_QueueTaskList.front().m_AniTask);
        m_QueueTaskList.pop_front();
        // Run as a separate routine so that this one can go on counting down the delays behind it.
        // If a task with a delay of 0.5 waits behind an animation of 0.3 seconds, it starts about
        // 0.2 seconds after that ends.
        if (animation)
            StartRoutine(PlayQueued(std::move(*animation)));
        while (m_IsDoTask)
            co_await CountDownQueue();
    }
    m_IsQueuePlaying = false;
    TriggerEndAction();
}

Routine GameTaskController::PlayQueued(Routine animation)
{
    m_IsDoTask = true;
    co_await std::move(animation);
    m_IsDoTask = false;
}

Routine GameTaskController::CountDownQueue()
{
    co_await EndOfFrame();
    for (GameTask& task : m_QueueTaskList)
        task.UseTime(Clock::DeltaTime());
}

void GameTaskController::WaitTime(float time)
{
    if (time <= 0)
        return;
    // Waits overlap and do not add up: with 0.3 seconds left, asking for 0.4 leaves 0.4, and
    // asking for 0.2 changes nothing.
    m_WaitTime = std::max(m_WaitTime, time);
    if (!m_IsWaiting)
        StartRoutine(CountDownWait());
}

Routine GameTaskController::CountDownWait()
{
    m_IsWaiting = true;
    m_StartAction();
    while (m_WaitTime > 0)
    {
        co_await EndOfFrame();
        m_WaitTime -= Clock::DeltaTime();
    }
    m_IsWaiting = false;
    TriggerEndAction();
}

void GameTaskController::TriggerEndAction()
{
    if (IsIdle())
        m_EndAction();
}
