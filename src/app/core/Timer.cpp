#include "app/core/Timer.h"

#include "engine/core/Clock.h"

#include <cmath>

void Timer::SetTimer(float time, Action onComplete, int loop, bool needDestroy)
{
    m_OnComplete = std::move(onComplete);
    m_IsPlay = false;
    m_IsPause = false;
    m_UsedTime = 0;
    m_MaxTime = std::max(time, 0.0f);
    m_Loop = loop;
    m_NeedDestory = needDestroy;
}

void Timer::AddTime(float time)
{
    m_MaxTime = std::max(m_MaxTime + time, 0.0f);
}

void Timer::Play(float usedTime)
{
    BeginCycle(usedTime);
    if (m_UsedTime >= m_MaxTime)
        CompleteCycle();
    else
        m_Cycle = StartRoutine(CountDown());
}

void Timer::Stop()
{
    m_Cycle.Stop();
    m_IsPlay = false;
    ++m_StopCount;
}

void Timer::BeginCycle(double usedTime)
{
    Stop();
    m_UsedTime = std::max(0.0, std::min(usedTime, static_cast<double>(m_MaxTime)));
    m_IsPlay = true;
    m_IsPause = false;
}

// Always takes at least one frame, so a repeating timer of no length cannot hang the game.
Routine Timer::CountDown()
{
    do
    {
        co_await EndOfFrame();
        if (!m_IsPause)
            m_UsedTime += Clock::DeltaTime();
    } while (m_IsPause || m_UsedTime < m_MaxTime);
    CompleteCycle();
}

void Timer::CompleteCycle()
{
    // What the last frame ran past the end goes to the next cycle, so that cycles keep to their length however the
    // frames fall. A frame longer than a whole cycle still completes only one: the cycles it covered are dropped.
    const double overrun = m_MaxTime > 0 ? std::fmod(m_UsedTime - m_MaxTime, m_MaxTime) : 0;
    const unsigned stopCount = m_StopCount;
    // A copy runs, because the callback may set the timer anew.
    if (const Action onComplete = m_OnComplete)
        onComplete();
    if (m_StopCount != stopCount)
        return;

    if (m_Loop != Forever && m_Loop != 0)
        --m_Loop;
    if (m_Loop == Forever || m_Loop > 0)
    {
        BeginCycle(overrun);
        m_Cycle = StartRoutine(CountDown());
        return;
    }
    m_IsPlay = false;
    m_UsedTime = m_MaxTime;
    if (m_NeedDestory)
        Remove();
}
