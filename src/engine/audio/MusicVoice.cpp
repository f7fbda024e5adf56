/*
 * Tracks whether the music is stopped, playing or paused, and passes each change on to SDL_mixer
 * if a device is open. The state changes either way, so callers see the same answers in silence.
 */
#include "engine/audio/MusicVoice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"

void MusicVoice::Play(const AudioClip& clip)
{
    Stop();
    m_State = State::Playing;
    m_ClipName = clip.Name();
    AudioDevice::NotePlayed(m_ClipName);
    // The volume may have been set before the device was opened, so it is sent again with each
    // start.
    SetVolume(m_Volume);
    if (Mixer* mixer = Mixer::Current())
    {
        mixer->LoopMusic(clip);
        // The mixer's pause outlasts the music that it was meant for.
        Mix_ResumeMusic();
    }
}

void MusicVoice::Stop()
{
    m_State = State::Stopped;
    m_ClipName.clear();
    if (AudioDevice::IsOpen())
        Mix_HaltMusic();
}

void MusicVoice::Pause()
{
    if (m_State != State::Playing)
        return;
    m_State = State::Paused;
    if (AudioDevice::IsOpen())
        Mix_PauseMusic();
}

void MusicVoice::Resume()
{
    if (m_State != State::Paused)
        return;
    m_State = State::Playing;
    if (AudioDevice::IsOpen())
        Mix_ResumeMusic();
}

void MusicVoice::SetVolume(float volume)
{
    m_Volume = Clamp01(volume);
    // SDL_mixer counts volume in whole steps up to 128: 0.5 gives 64, and 0.3 gives 38.4, rounded
    // to 38.
    if (AudioDevice::IsOpen())
        Mix_VolumeMusic(static_cast<int>(std::lround(m_Volume * MIX_MAX_VOLUME)));
}
