/*
 * Tests the voices against SDL's mixer, once with a driver that needs no hardware and once with
 * one that does not exist. The fixture puts a playable and a broken file into a temporary resource
 * folder. The driver is chosen through the environment, which has to happen before the device
 * opens.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/EffectVoice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicVoice.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace
{
// The mixer goes by a file's content, so a plain wave serves: a minute of silence, 8 bits, 8000 a second.
std::string SilentWave()
{
    constexpr char Header[] =
        "RIFF\x24\x53\x07\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\x53\x07\0";
    // The header contains zero bytes, so its length is given, less the terminating one. 60 s of
    // 8000 one-byte samples make 480000, and 0x80 is the middle of unsigned 8-bit sound, hence
    // silence.
    return std::string(Header, sizeof Header - 1) + std::string(480000, '\x80');
}

class AudioDeviceTest : public SceneTest
{
protected:
    AudioDeviceTest()
    {
        Files::Write(m_Folder.Path() + "/Tones/hum.ogg", SilentWave());
        Files::Write(m_Folder.Path() + "/Tones/torn.ogg", "no sound at all");
        Resources::AddFolder(m_Folder.Path());
    }
    // The environment outlives the test, so the choice of driver is taken back.
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static bool OpenWith(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return AudioDevice::Open();
    }

    TempFolder m_Folder;
};
} // namespace

TEST_F(AudioDeviceTest, VoicesDriveTheMixer)
{
    ASSERT_TRUE(OpenWith("dummy"));
    const AudioClip hum = AudioClip::Load("Tones/hum").value();

    MusicVoice music;
    music.Play(hum);
    music.Pause();
    EXPECT_TRUE(Mix_PausedMusic());
    music.SetVolume(0.5f);
    // Playing the same clip after a pause must set it going again.
    music.Play(hum);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    // -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    EffectVoice effect(3);
    effect.Play(hum);
    EXPECT_TRUE(Mix_Playing(3));
    effect.Stop();
    EXPECT_FALSE(Mix_Playing(3));

    // Loading succeeds, as the file is there; its content fails on playing. That is one content
    // error, and the absent file is the other.
    effect.Play(AudioClip::Load("Tones/torn").value());
    EXPECT_FALSE(AudioClip::Load("Tones/absent"));
    EXPECT_EQ(Log::TakeContentErrors().size(), 2u);
}

TEST_F(AudioDeviceTest, WithoutADeviceAllGoesOnInSilence)
{
    EXPECT_FALSE(OpenWith("no-such-driver"));
    MusicVoice music;
    music.Play(AudioClip::Load("Tones/hum").value());
    EXPECT_TRUE(music.IsPlaying());
}
