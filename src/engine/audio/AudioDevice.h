#pragma once

#include <string>
#include <vector>

// The sound card. Until it is opened, and where there is none, the voices keep their state and stay silent.
class AudioDevice
{
public:
    static constexpr int EffectChannels = 8;

    // Only the real window calls it. It closes with the other globals.
    static bool Open();
    static bool IsOpen();

    // The names of the latest clips that were started since the last call, oldest first.
    static std::vector<std::string> TakePlayed();

private:
    friend class EffectVoice;
    friend class MusicVoice;

    static void NotePlayed(const std::string& name);
};
