#pragma once

#include "app/core/MonoSingleton.h"

// Plays the background music and the sound effects.
class AudioManager : public MonoSingleton<AudioManager>
{
public:
    // Fades the selected music in again, if music is on.
    void PlayBackgroundMusic();
    void PauseBackgroundMusic();
    void PlayAudioEffect(std::string_view name);
};
