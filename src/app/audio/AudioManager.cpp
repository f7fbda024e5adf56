/*
 * Plays one background tune on a single music voice and short effects on a small ring of voices. A
 * selected tune is remembered by name, started at the end of the frame and faded in from silence.
 * The pending start, the pause flag and the fade are shared state, which the start, stop and pause
 * methods must keep in step. Events and application pauses both end up in the same silence and
 * resume calls.
 */
#include "app/audio/AudioManager.h"

#include "app/storage/PlayerDataModule.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace
{
constexpr float FadeInSeconds = 5;
constexpr float FadeSeconds = 2;
} // namespace

const AudioClip* AudioManager::GetAudioClip(std::string_view name)
{
    // A failed load is stored as an empty entry, so a missing sound is looked for only once. Map
    // entries do not move, so a returned pointer stays valid while other clips are added.
    auto entry = m_AudioDic.find(name);
    if (entry == m_AudioDic.end())
        entry = m_AudioDic.emplace(name, AudioClip::Load(Format("Sounds/{0}", name))).first;
    return entry->second ? &*entry->second : nullptr;
}

void AudioManager::PlayBackgroundMusic(std::string_view name)
{
    // Stopping the music keeps the selection, so naming the same tune again returns here; the
    // overload without a name restarts it.
    if (name.empty() || name == m_CurSelectBackgroundName)
        return;
    StopBackgroundMusic();
    // The name is kept even when music is off, so the tune can start once the setting is on.
    m_CurSelectBackgroundName = name;
    PlayBackgroundMusic();
}

void AudioManager::PlayBackgroundMusic()
{
    if (!m_CurSelectBackgroundName.empty() && PlayerDataModule::Instance().MusicState())
        PlayBackgroundMusic(m_CurSelectBackgroundName, true);
}

void AudioManager::PlayBackgroundMusic(std::string_view name, bool delay)
{
    const AudioClip* clip = GetAudioClip(name);
    if (!clip)
        return;
    // A newer request replaces a start that is still waiting, and drops any pause meant for it.
    m_PendingStart.Stop();
    m_StartsPaused = false;
    if (delay)
        m_PendingStart = StartRoutine(FadeIn(*clip));
    else
        StartMusic(*clip);
}

// Takes the clip by value, because the routine goes on after the caller's reference may have
// ended.
Routine AudioManager::FadeIn(AudioClip clip)
{
    co_await EndOfFrame();
    // Silenced before the start, so the tune is not heard at the old volume before the fade
    // begins.
    m_BackgroundAudioSource.SetVolume(0);
    StartMusic(clip);
    // A pause during the wait came before this tune was started, so it is applied again now.
    if (m_StartsPaused)
        m_BackgroundAudioSource.Pause();
    FadeMusic(1, FadeInSeconds);
}

void AudioManager::StartMusic(const AudioClip& clip)
{
    if (!m_BackgroundAudioSource.IsPlaying() || m_BackgroundAudioSource.ClipName() != clip.Name())
        m_BackgroundAudioSource.Play(clip);
}

void AudioManager::StopBackgroundMusic()
{
    // Without this, a start still waiting for the end of the frame would bring the music back
    // after the stop.
    m_PendingStart.Stop();
    m_BackgroundAudioSource.Stop();
}

void AudioManager::PauseBackgroundMusic()
{
    m_StartsPaused = true;
    m_BackgroundAudioSource.Pause();
}

void AudioManager::ResumeBackgroundMusic()
{
    if (!PlayerDataModule::Instance().MusicState())
    {
        Log::Info("Zorv MusicState is false False");
        return;
    }
    m_StartsPaused = false;
    m_BackgroundAudioSource.Resume();
    Log::Info("Zorv m_BackgroundAudioSource UnPause");
}

void AudioManager::FadeBackgroundMusic(float volume)
{
    if (m_BackgroundAudioSource.IsPlaying())
        FadeMusic(volume, FadeSeconds);
}

void AudioManager::FadeMusic(float volume, float seconds)
{
    // Two running fades would both write the volume, so the old one ends first and the new one
    // goes on from the volume it reached.
    m_Fade.Kill();
    m_Fade = TweenValue(m_BackgroundAudioSource.Volume(), volume, seconds,
                        [this](float value) { m_BackgroundAudioSource.SetVolume(value); });
}

void AudioManager::PlayAudioEffect(std::string_view name)
{
    if (name.empty() || !PlayerDataModule::Instance().SoundState())
        return;
    if (const AudioClip* clip = GetAudioClip(name))
    {
        // With four voices the index runs 1, 2, 3, 0, so the fifth effect lands on voice 1 again
        // and replaces the first.
        m_CurrentIndex = (m_CurrentIndex + 1) % MaxEffectAudioNum;
        m_EffectAudioSourceList[m_CurrentIndex].Play(*clip);
    }
}

void AudioManager::StopAudioEffect()
{
    for (EffectVoice& voice : m_EffectAudioSourceList)
        voice.Stop();
}

void AudioManager::SetAudioPlay(const EventInfo&)
{
    Log::Info("Zorv SetAudioPlay");
    ResumeBackgroundMusic();
}

void AudioManager::SetAudioPause(const EventInfo&)
{
    Silence();
}

void AudioManager::OnPause(bool isPaused)
{
    if (isPaused)
        Silence();
    else
        ResumeBackgroundMusic();
}

void AudioManager::Silence()
{
    PauseBackgroundMusic();
    StopAudioEffect();
}
