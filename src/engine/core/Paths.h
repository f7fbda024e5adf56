#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the game's files lie.
class Paths
{
public:
    // $XDG_DATA_HOME/moonsum.
    static std::string DefaultDataFolder();
    // Makes the folder if it is missing; throws StartError if that cannot be done.
    static void SetDataFolder(const std::string& folder);
    // Until one is set, this is a scratch folder that goes with the other globals: no test touches a player's files.
    static std::string DataFolder();
    static std::string InDataFolder(std::string_view relativePath);

    static std::string ExecutableFolder();
    // resources/ and baked/, beside the executable or under ../share/moonsum.
    static std::vector<std::string> ResourceFolders();

    static std::string Join(std::string_view folder, std::string_view name);
    // Of "a/b/c.txt" these give "a/b", "c.txt" and "c".
    static std::string Parent(std::string_view path);
    static std::string FileName(std::string_view path);
    static std::string Stem(std::string_view path);
};
