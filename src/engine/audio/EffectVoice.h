#pragma once

#include "engine/audio/AudioClip.h"

// Plays one short clip at a time on a channel of the device.
class EffectVoice
{
public:
    explicit EffectVoice(int channel) : m_Channel(channel) {}

    // Cuts off the one before.
    void Play(const AudioClip& clip);
    void Stop();
    // The clip that was started last; empty after a stop.
    const std::string& ClipName() const { return m_ClipName; }

private:
    int m_Channel;
    std::string m_ClipName;
};
