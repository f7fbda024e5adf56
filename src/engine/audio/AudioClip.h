#pragma once

#include <optional>
#include <string>
#include <string_view>

// A baked sound: "Sounds/click" is the resource Sounds/click.ogg.
class AudioClip
{
public:
    // A missing one is a content error.
    static std::optional<AudioClip> Load(std::string_view path);

    // The last step of its path.
    const std::string& Name() const { return m_Name; }
    const std::string& File() const { return m_File; }

private:
    std::string m_Name;
    std::string m_File;
};
