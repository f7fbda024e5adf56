#include "app/audio/AudioManager.h"

#include "app/storage/PlayerDataModule.h"
#include "engine/audio/AudioDevice.h"
#include "support/SceneTest.h"

using Sounds = std::vector<std::string>;

namespace
{
class AudioManagerTest : public SceneTest
{
protected:
    AudioManager& m_Audio = AudioManager::Instance();
    PlayerDataModule& m_Player = PlayerDataModule::Instance();
};
} // namespace

TEST_F(AudioManagerTest, MusicSelectedWhileOffFadesInOnceItIsOn)
{
    m_Player.SetMusicState(false);
    m_Audio.PlayBackgroundMusic("bg_music_1");
    RunFrames();
    EXPECT_FALSE(m_Audio.Music().IsPlaying());

    m_Player.SetMusicState(true);
    m_Audio.PlayBackgroundMusic();
    RunFrames();
    EXPECT_EQ(m_Audio.Music().Volume(), 0);
    m_Audio.PlayBackgroundMusic("bg_music_1");
    RunSeconds(5.1f);
    EXPECT_EQ(m_Audio.Music().Volume(), 1);

    m_Audio.PlayBackgroundMusic("bg_music_2");
    RunFrames();
    m_Audio.FadeBackgroundMusic(0.25f);
    RunSeconds(5.1f);
    EXPECT_EQ(m_Audio.Music().Volume(), 0.25f);
    EXPECT_EQ(AudioDevice::TakePlayed(), (Sounds{"bg_music_1", "bg_music_2"}));
}

TEST_F(AudioManagerTest, APauseSilencesEvenMusicThatWasAboutToStart)
{
    m_Audio.PlayBackgroundMusic("bg_music_1");
    m_Audio.PlayAudioEffect("click");
    World::Instance().SetPaused("ad", true);
    RunFrames();
    EXPECT_FALSE(m_Audio.Music().IsPlaying());
    EXPECT_EQ(m_Audio.Effects()[1].ClipName(), "");
    World::Instance().SetPaused("ad", false);
    EXPECT_TRUE(m_Audio.Music().IsPlaying());

    World::Instance().SetPaused("ad", true);
    m_Player.SetMusicState(false);
    World::Instance().SetPaused("ad", false);
    EXPECT_FALSE(m_Audio.Music().IsPlaying());
}

TEST_F(AudioManagerTest, TheFifthEffectCutsOffTheFirst)
{
    m_Player.SetSoundState(false);
    m_Audio.PlayAudioEffect("click");
    m_Player.SetSoundState(true);
    for (const char* name : {"", "dialog_show", "click", "click", "number_match", "dialog_close"})
        m_Audio.PlayAudioEffect(name);

    Sounds sounding;
    for (const EffectVoice& voice : m_Audio.Effects())
        sounding.push_back(voice.ClipName());
    EXPECT_EQ(sounding, (Sounds{"number_match", "dialog_close", "click", "click"}));
}
