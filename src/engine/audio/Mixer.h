#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>

#include <SDL_mixer.h>

// The open sound card with what has been decoded for it. It is provided only while there is one.
class Mixer
{
public:
    // Null, with a line in the log, where no device can be opened.
    static std::unique_ptr<Mixer> Open();
    // Null while silent.
    static Mixer* Current();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void PlayEffect(int channel, const AudioClip& clip);
    void LoopMusic(const AudioClip& clip);

private:
    Mixer() = default;

    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> m_Effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music{nullptr, &Mix_FreeMusic};
};
