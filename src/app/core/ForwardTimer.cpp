/*
 * Adds up frame time in a routine and reports it through two optional callbacks. Play starts that
 * routine afresh, Advance moves the time on once a frame, and a pause leaves the routine running
 * but skips the adding.
 */
#include "app/core/ForwardTimer.h"

#include "engine/core/Clock.h"

namespace
{
int WholeSeconds(float time)
{
    // Saturates, because converting a float beyond the int range is undefined.
    return SaturatingCast<int>(std::floor(time));
}
} // namespace

void ForwardTimer::SetTimer(std::function<void(float)> updateAction, std::function<void(int)> showAction)
{
    m_UpdateAction = std::move(updateAction);
    m_ShowAction = std::move(showAction);
}

void ForwardTimer::Play(float time)
{
    // Ends an earlier count, so two routines never add the same frame twice, and clears a leftover
    // pause.
    Stop();
    m_IsPlay = true;
    m_UseTime = time;
    m_ShowTime = WholeSeconds(time);
    m_Counting = StartRoutine(Count());
    if (m_UpdateAction)
        m_UpdateAction(time);
}

void ForwardTimer::Stop()
{
    m_Counting.Stop();
    m_IsPlay = false;
    m_IsPause = false;
}

Routine ForwardTimer::Count()
{
    // The frame in which it was started does not count.
    co_await NextFrame();
    while (true)
    {
        co_await EndOfFrame();
        if (!m_IsPause)
            Advance(Clock::DeltaTime());
    }
}

void ForwardTimer::Advance(float seconds)
{
    m_UseTime += seconds;
    if (m_UpdateAction)
        m_UpdateAction(m_UseTime);
    // A long frame reports only the second it reaches: from 1.9 to 4.2 there is one call, with 4.
    if (m_ShowAction && WholeSeconds(m_UseTime) > m_ShowTime)
    {
        m_ShowTime = WholeSeconds(m_UseTime);
        m_ShowAction(m_ShowTime);
    }
}
