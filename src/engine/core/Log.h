#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's diary. Until Open() it only remembers, which keeps tests quiet. Main thread only.
class Log
{
public:
    enum class Output
    {
        File,
        FileAndStderr,
    };

    // From now on lines also go to moonsum.log, a file of bounded size in `folder`.
    static void Open(const std::string& folder, Output output = Output::FileAndStderr);

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // A fault in a layout, picture, sound or table. Each is logged once and the game goes on without the thing.
    static void ContentError(std::string_view file, std::string_view message);
    // The content errors since the last call, as "file: message". Tests and the driver fail on any.
    static std::vector<std::string> TakeContentErrors();

    // The latest lines, oldest first, as "warning: message".
    static std::vector<std::string> RecentLines();
};
