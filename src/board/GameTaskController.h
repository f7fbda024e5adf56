#pragma once

#include "engine/scene/Component.h"

#include <list>

// An animation and the seconds until it may start. Without an animation it is a mere delay.
struct GameTask
{
    void UseTime(float time);

    std::optional<Routine> m_AniTask;
    float m_DelayTime = 0;
};

// Knows whether the board is still moving. It runs animations side by side or one after another, and plain waits, and
// tells when work begins and whenever all of it has ended.
class GameTaskController : public Component
{
public:
    void Init(Callback<void()> startAction, Callback<void()> endAction);

    // Runs beside everything else.
    void AddTask(GameTask task);
    // Runs after the tasks queued before it. Its delay counts from now, not from their end.
    void EnqueueTask(GameTask task);
    // Stays busy for at least that long.
    void WaitTime(float time);
    // Drops all work without telling of its end.
    void Cancel();

    bool IsIdle() const { return m_AddTaskList.empty() && !m_IsQueuePlaying && !m_IsWaiting; }

private:
    Routine PlayAdded(std::list<GameTask>::iterator task);
    Routine PlayQueue();
    Routine PlayQueued(Routine animation);
    Routine CountDownQueue();
    Routine CountDownWait();
    void TriggerEndAction();

    Callback<void()> m_StartAction;
    Callback<void()> m_EndAction;
    std::list<GameTask> m_AddTaskList;
    // A task leaves it when it starts.
    std::list<GameTask> m_QueueTaskList;
    bool m_IsQueuePlaying = false;
    // The queued task that started last is still running.
    bool m_IsDoTask = false;
    float m_WaitTime = 0;
    bool m_IsWaiting = false;
};
