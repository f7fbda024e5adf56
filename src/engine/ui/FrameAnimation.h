#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// A flip-book on its node's Image, which starts whenever it is shown or enabled:
// `<Image class="FrameAnimation" frames="sky/moon_00 sky/moon_01" fps="12" loop="false"/>`.
class FrameAnimation : public Component
{
public:
    // From the first frame.
    void Play();
    void Stop() { m_IsPlaying = false; }
    bool IsPlaying() const { return m_IsPlaying; }
    // Of one run through the frames.
    float Duration() const { return static_cast<float>(m_Frames.size()) / m_FramesPerSecond; }

    // When one that does not loop has shown its last frame, on which it stays.
    Signal<> m_Completed;

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowFrame();

    std::vector<Sprite> m_Frames;
    float m_FramesPerSecond = 12;
    bool m_IsLooping = true;
    bool m_PlaysOnEnable = true;

    float m_Time = 0;
    bool m_IsPlaying = false;
};
