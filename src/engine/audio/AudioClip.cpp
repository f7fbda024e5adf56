#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::optional<AudioClip> AudioClip::Load(std::string_view path)
{
    const std::string resource = std::string(path) + ".ogg";
    const size_t slash = path.rfind('/');
    const std::optional<std::string> file = Resources::Locate(resource);
    if (!file && !Resources::List(path.substr(0, slash)).empty())
    {
        Log::ContentError(resource, "there is no such sound");
        return std::nullopt;
    }

    AudioClip clip;
    clip.m_Name = path.substr(slash + 1);
    clip.m_File = file.value_or("");
    return clip;
}
