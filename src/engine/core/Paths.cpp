/*
 * Decides where saves and content lie and offers the helpers that join and split paths. The data
 * folder is the one set by SetDataFolder, or else a scratch folder that is removed with its
 * holder. Resource folders are found from the place of the running executable.
 */
#include "engine/core/Paths.h"

#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/StartError.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
struct ChosenFolder
{
    std::string m_Path;
};

struct ScratchFolder
{
    std::string m_Path = fs::temp_directory_path() / "moonsum-XXXXXX";

    ScratchFolder()
    {
        // mkdtemp replaces the six X's in the string itself, so m_Path then holds the real name.
        if (!mkdtemp(m_Path.data()))
            throw StartError("Cannot make a folder like " + m_Path);
    }
    ~ScratchFolder() { Files::Remove(m_Path); }
};
} // namespace

std::string Paths::DefaultDataFolder()
{
    // A relative $XDG_DATA_HOME is invalid, and to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return Join(data, "moonsum");
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return Join(home, ".local/share/moonsum");
    throw StartError("There is no home folder to save the game in. Name one with --data-dir.");
}

void Paths::SetDataFolder(const std::string& folder)
{
    // Made before it is remembered, so a failure leaves the earlier choice in force.
    if (!Files::MakeFolder(folder))
        throw StartError("Cannot make the data folder " + folder);
    Global<ChosenFolder>().m_Path = folder;
}

std::string Paths::DataFolder()
{
    const std::string& chosen = Global<ChosenFolder>().m_Path;
    return chosen.empty() ? Global<ScratchFolder>().m_Path : chosen;
}

std::string Paths::InDataFolder(std::string_view relativePath)
{
    return Join(DataFolder(), relativePath);
}

std::string Paths::ExecutableFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, paths start from the working directory.
    return error ? "." : executable.parent_path();
}

std::vector<std::string> Paths::ResourceFolders()
{
    const std::string beside = ExecutableFolder();
    // A resources folder beside the executable wins. Otherwise an executable in /usr/bin leads to
    // /usr/share/moonsum.
    const std::string root =
        Files::IsFolder(Join(beside, "resources")) ? beside : Join(Parent(beside), "share/moonsum");
    return {Join(root, "resources"), Join(root, "baked")};
}

std::string Paths::Join(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // An empty folder adds no slash, which would make the name absolute. "a" and "a/" both give
    // "a/b" for the name "b".
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path.append(name);
}

std::string Paths::Parent(std::string_view path)
{
    return fs::path(path).parent_path();
}

std::string Paths::FileName(std::string_view path)
{
    return fs::path(path).filename();
}

std::string Paths::Stem(std::string_view path)
{
    // Takes off the last extension only: "a.tar.gz" gives "a.tar".
    return fs::path(path).stem();
}
