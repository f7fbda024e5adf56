#pragma once

#include "engine/scene/Component.h"

// Counts frame time up without end. It stops when its node is deactivated.
class ForwardTimer : public Component
{
public:
    // The first is told the time in every frame, the second each new whole second. Either may be empty.
    void SetTimer(std::function<void(float)> updateAction, std::function<void(int)> showAction);

    void Play(float time = 0);
    void Stop();
    void Pause() { m_IsPause = true; }
    void Resume() { m_IsPause = false; }

    float UseTime() const { return m_UseTime; }
    // The last whole second that was reported.
    int ShowTime() const { return m_ShowTime; }
    bool IsPlay() const { return m_IsPlay; }
    bool IsPause() const { return m_IsPause; }

private:
    Routine Count();
    void Advance(float seconds);

    float m_UseTime = 0;
    int m_ShowTime = 0;
    bool m_IsPlay = false;
    bool m_IsPause = false;
    std::function<void(float)> m_UpdateAction;
    std::function<void(int)> m_ShowAction;
    JobHandle m_Counting;
};
