/*
 * Remembers an effect's name and plays it on the voice's channel if a mixer is open. The name
 * stays after the sound has run out, since only Stop clears it.
 */
#include "engine/audio/EffectVoice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

void EffectVoice::Play(const AudioClip& clip)
{
    m_ClipName = clip.Name();
    AudioDevice::NotePlayed(m_ClipName);
    if (Mixer* mixer = Mixer::Current())
        mixer->PlayEffect(m_Channel, clip);
}

void EffectVoice::Stop()
{
    m_ClipName.clear();
    if (AudioDevice::IsOpen())
        Mix_HaltChannel(m_Channel);
}
