#pragma once

#include "engine/audio/AudioClip.h"

// Streams one clip in a loop. The device has a single such stream, so a game keeps a single voice.
class MusicVoice
{
public:
    MusicVoice() = default;
    MusicVoice(const MusicVoice&) = delete;
    MusicVoice& operator=(const MusicVoice&) = delete;
    ~MusicVoice() { Stop(); }

    // From its start.
    void Play(const AudioClip& clip);
    void Stop();
    void Pause();
    // Continues after a pause; a stopped voice stays stopped.
    void Resume();
    bool IsPlaying() const { return m_State == State::Playing; }
    // Empty while stopped.
    const std::string& ClipName() const { return m_ClipName; }

    // From 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    State m_State = State::Stopped;
    std::string m_ClipName;
    float m_Volume = 1;
};
