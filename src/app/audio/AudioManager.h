#pragma once

#include "app/core/MonoSingleton.h"
#include "engine/audio/EffectVoice.h"
#include "engine/audio/MusicVoice.h"

#include <array>
#include <map>

struct EventInfo;

// Plays the background music and the sound effects, as far as the player's settings allow.
class AudioManager : public MonoSingleton<AudioManager>
{
public:
    static constexpr int MaxEffectAudioNum = 4;
    static constexpr std::string_view ClickSound = "click";

    // Selects a tune, and fades it in if music is on. The tune that is already selected goes on undisturbed.
    void PlayBackgroundMusic(std::string_view name);
    // Starts a tune whatever is selected or set; with `delay` at the end of the frame, fading in.
    void PlayBackgroundMusic(std::string_view name, bool delay);
    // Fades the selected tune in again, if music is on.
    void PlayBackgroundMusic();
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void FadeBackgroundMusic(float volume);

    // One more than MaxEffectAudioNum at a time cuts off the oldest.
    void PlayAudioEffect(std::string_view name);
    void StopAudioEffect();

    // For the event bus, around a full-screen ad.
    void SetAudioPlay(const EventInfo& info);
    void SetAudioPause(const EventInfo& info);

    // Null for a name without a sound.
    const AudioClip* GetAudioClip(std::string_view name);
    const MusicVoice& Music() const { return m_BackgroundAudioSource; }
    std::span<const EffectVoice> Effects() const { return m_EffectAudioSourceList; }

protected:
    void OnPause(bool isPaused) override;

private:
    Routine FadeIn(AudioClip clip);
    void StartMusic(const AudioClip& clip);
    void FadeMusic(float volume, float seconds);
    void Silence();

    std::map<std::string, std::optional<AudioClip>, std::less<>> m_AudioDic;
    MusicVoice m_BackgroundAudioSource;
    std::array<EffectVoice, MaxEffectAudioNum> m_EffectAudioSourceList{EffectVoice(0), EffectVoice(1), EffectVoice(2),
                                                                       EffectVoice(3)};
    // The effect voice that was used last.
    int m_CurrentIndex = 0;
    std::string m_CurSelectBackgroundName;

    JobHandle m_PendingStart;
    // A pause that came while the start was still pending.
    bool m_StartsPaused = false;
    Tween m_Fade;
};
