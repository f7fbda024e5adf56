#include "engine/ui/FrameAnimation.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(FrameAnimation);

void FrameAnimation::Bind(Fields& fields)
{
    Component::Bind(fields);
    fields("frames, fps, loop, play", m_Frames, m_FramesPerSecond, m_IsLooping, m_PlaysOnEnable);
}

void FrameAnimation::OnEnable()
{
    if (m_PlaysOnEnable)
        Play();
}

void FrameAnimation::Play()
{
    m_Time = 0;
    m_IsPlaying = !m_Frames.empty() && m_FramesPerSecond > 0;
    if (m_IsPlaying)
        ShowFrame();
}

void FrameAnimation::OnUpdate()
{
    if (!m_IsPlaying || m_Frames.empty())
        return;
    m_Time += Clock::DeltaTime();
    if (m_IsLooping)
        m_Time = std::fmod(m_Time, Duration());
    ShowFrame();
    if (m_Time < Duration())
        return;
    Stop();
    m_Completed.Raise();
}

void FrameAnimation::ShowFrame()
{
    const size_t index = std::min(static_cast<size_t>(m_Time * m_FramesPerSecond), m_Frames.size() - 1);
    GetOrAddComponent<Image>().SetSprite(m_Frames[index]);
}
