#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's content, by its path from the resource folders. A path that leads out of them finds nothing.
class Resources
{
public:
    // Searched ahead of the others. A relative folder is taken from the executable's: `AddFolder("test-resources")`.
    static void AddFolder(const std::string& folder);

    // The file's full path.
    static std::optional<std::string> Locate(std::string_view relativePath);
    static std::optional<std::string> ReadText(std::string_view relativePath);
    // A table by its name: "Prefab/stage" is data/Prefab/stage.json or .txt.
    static std::optional<std::string> LoadText(std::string_view name);
    // The files in and below a folder, sorted, as paths that Locate() takes: "translations/en.json".
    static std::vector<std::string> List(std::string_view folder);
};
