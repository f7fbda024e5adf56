/*
 * Opens the mixer as a global and records the names of started clips, which works in silence too.
 * A second Open keeps the mixer there is, and one that failed can be tried again.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Global.h"

namespace
{
constexpr size_t MaxRemembered = 256;

struct PlayedClips
{
    std::vector<std::string> m_Names;
};
} // namespace

bool AudioDevice::Open()
{
    if (!IsOpen())
        if (std::unique_ptr<Mixer> mixer = Mixer::Open())
            Provide(std::move(mixer));
    return IsOpen();
}

bool AudioDevice::IsOpen()
{
    return Mixer::Current() != nullptr;
}

std::vector<std::string> AudioDevice::TakePlayed()
{
    return std::exchange(Global<PlayedClips>().m_Names, {});
}

void AudioDevice::NotePlayed(const std::string& name)
{
    std::vector<std::string>& names = Global<PlayedClips>().m_Names;
    // The oldest name makes room, so the list stays bounded when nobody takes it.
    if (names.size() == MaxRemembered)
        names.erase(names.begin());
    names.push_back(name);
}
