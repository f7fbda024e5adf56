#include "app/audio/AudioManager.h"

void AudioManager::PlayBackgroundMusic() {}

void AudioManager::PauseBackgroundMusic() {}

void AudioManager::PlayAudioEffect(std::string_view) {}
