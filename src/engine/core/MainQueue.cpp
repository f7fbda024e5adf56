/*
 * Keeps posted and timed actions apart until Drain collects the due ones and runs them, timed ones
 * first.
 */
#include "engine/core/MainQueue.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace
{
struct Queues
{
    std::mutex m_PostedMutex;
    // Guarded by m_PostedMutex. The timed map is not, so PostAfter with a positive delay belongs
    // on the thread that drains.
    std::vector<Action> m_Posted;
    // By deadline; a multimap keeps equal keys in the order of insertion.
    std::multimap<double, Action> m_Timed;

    std::vector<Action> TakeDue(double now)
    {
        std::vector<Action> due;
        while (!m_Timed.empty() && m_Timed.begin()->first <= now)
            due.push_back(std::move(m_Timed.extract(m_Timed.begin()).mapped()));

        const std::scoped_lock lock(m_PostedMutex);
        std::ranges::move(m_Posted, std::back_inserter(due));
        m_Posted.clear();
        return due;
    }
};
} // namespace

void MainQueue::Post(Action action)
{
    Queues& queues = Global<Queues>();
    const std::scoped_lock lock(queues.m_PostedMutex);
    queues.m_Posted.push_back(std::move(action));
}

void MainQueue::PostAfter(double seconds, Action action)
{
    if (seconds > 0)
        Global<Queues>().m_Timed.emplace(Clock::RealTime() + seconds, std::move(action));
    else
        Post(std::move(action));
}

void MainQueue::Drain()
{
    // The due actions are moved out and the lock is released before the first one runs, so an
    // action may itself post without a deadlock or a change to the list being walked.
    for (const Action& action : Global<Queues>().TakeDue(Clock::RealTime()))
    {
        if (action)
            action();
    }
}
