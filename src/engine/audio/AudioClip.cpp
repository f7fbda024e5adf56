/*
 * Resolves a sound's path to its file and short name, without decoding anything; the mixer does
 * that when the clip is played.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::optional<AudioClip> AudioClip::Load(std::string_view path)
{
    const std::string resource = std::string(path) + ".ogg";
    const std::optional<std::string> file = Resources::Locate(resource);
    if (!file)
    {
        Log::ContentError(resource, "there is no such sound");
        return std::nullopt;
    }

    AudioClip clip;
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes the
    // name.
    clip.m_Name = path.substr(path.rfind('/') + 1);
    clip.m_File = *file;
    return clip;
}
