/*
 * Owns the SDL_mixer device and the sounds loaded for it. Effects are decoded at first use and
 * kept by file until the mixer goes, while music is opened anew for each call and only one piece
 * is held.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace
{
constexpr int SampleRate = 44100;
constexpr int StereoChannels = 2;
// About 23 ms: short enough for a tap to answer at once.
constexpr int BufferSamples = 1024;
} // namespace

std::unique_ptr<Mixer> Mixer::Open()
{
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, StereoChannels, BufferSamples) != 0)
    {
        Log::Info(std::string("Running without sound: ") + Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(AudioDevice::EffectChannels);
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<Mixer>(new Mixer());
}

Mixer* Mixer::Current()
{
    return IsProvided<Mixer>() ? &Provided<Mixer>() : nullptr;
}

Mixer::~Mixer()
{
    // Music and chunks have to be freed while the device is still open; left to the members' own
    // destructors, they would go after Mix_CloseAudio.
    m_Music.reset();
    m_Effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayEffect(int channel, const AudioClip& clip)
{
    // A failed load stays in the map as null, so a broken file is tried and reported only once.
    const auto [entry, isNew] = m_Effects.try_emplace(clip.File(), nullptr, &Mix_FreeChunk);
    if (isNew)
        entry->second.reset(Mix_LoadWAV(clip.File().c_str()));
    if (entry->second)
        Mix_PlayChannel(channel, entry->second.get(), 0);
    else if (isNew)
        Log::ContentError(clip.File(), Mix_GetError());
}

void Mixer::LoopMusic(const AudioClip& clip)
{
    constexpr int Forever = -1;
    // SDL_TRUE hands the opened file to SDL_mixer, which closes it along with the music.
    m_Music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(clip.File().c_str(), "rb"), SDL_TRUE));
    if (m_Music)
        Mix_PlayMusic(m_Music.get(), Forever);
    else
        Log::ContentError(clip.File(), Mix_GetError());
}
