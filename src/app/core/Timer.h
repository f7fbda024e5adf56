#pragma once

#include "engine/scene/Component.h"

// Counts down frame time and calls back, once or in cycles. It stops when its node is deactivated.
class Timer : public Component
{
public:
    static constexpr int Forever = -1;

    // Neither starts nor stops a cycle. `loop` is the number of cycles, where 0 also means one. With `needDestroy`
    // the timer removes itself after the last.
    void SetTimer(float time, Action onComplete, int loop = 0, bool needDestroy = false);
    void AddTime(float time);
    void SetMaxTime(float maxTime) { m_MaxTime = maxTime; }

    // Completes at once if no time is left.
    void Play(float usedTime = 0);
    void Stop();
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }

    float MaxTime() const { return m_MaxTime; }
    float UsedTime() const { return static_cast<float>(m_UsedTime); }
    float RemainTime() const { return static_cast<float>(m_MaxTime - m_UsedTime); }
    bool IsPlay() const { return m_IsPlay; }
    bool IsPause() const { return m_IsPause; }
    int Loop() const { return m_Loop; }

private:
    void BeginCycle(double usedTime);
    Routine CountDown();
    void CompleteCycle();

    float m_MaxTime = 0;
    // Summed in double, so that the frames of a cycle add up to its length as they should.
    double m_UsedTime = 0;
    bool m_IsPlay = false;
    bool m_IsPause = false;
    int m_Loop = 0;
    bool m_NeedDestory = false;
    Action m_OnComplete;
    JobHandle m_Cycle;
    // Rises with every Stop and Play, so that a cycle can tell that its callback has taken over.
    unsigned m_StopCount = 0;
};
