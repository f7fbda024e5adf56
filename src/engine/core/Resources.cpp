/*
 * Finds content by trying a relative path in each search folder in turn, where the first hit wins.
 * ReadText and LoadText go through Locate, while List walks all the folders and merges what they
 * hold. Both Locate and List first refuse paths that StaysInside rejects.
 */
#include "engine/core/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

#include <set>

namespace
{
struct SearchFolders
{
    std::vector<std::string> m_Paths = Paths::ResourceFolders();
};

// Names are made from saved and remote values too.
bool StaysInside(std::string_view relativePath)
{
    // The added slashes let one search find ".." at the start, middle or end: ".." becomes "/../",
    // while "a..b" passes. A zero character would end the path early in calls that take C strings.
    return !relativePath.starts_with('/') && relativePath.find('\0') == std::string_view::npos &&
           !Strings::Contains(Format("/{0}/", relativePath), "/../");
}
} // namespace

void Resources::AddFolder(const std::string& folder)
{
    std::vector<std::string>& paths = Global<SearchFolders>().m_Paths;
    // Goes to the front, so the folder added last is searched first.
    paths.insert(paths.begin(), folder.starts_with('/') ? folder : Paths::Join(Paths::ExecutableFolder(), folder));
}

std::optional<std::string> Resources::Locate(std::string_view relativePath)
{
    if (!StaysInside(relativePath))
        return std::nullopt;
    for (const std::string& folder : Global<SearchFolders>().m_Paths)
    {
        if (std::string path = Paths::Join(folder, relativePath); Files::Exists(path))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath)
{
    const std::optional<std::string> path = Locate(relativePath);
    return path ? Files::Read(*path) : std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name)
{
    // The .json is looked for in all folders before the .txt, so it wins even from a later folder.
    if (std::optional<std::string> json = ReadText(Format("data/{0}.json", name)))
        return json;
    return ReadText(Format("data/{0}.txt", name));
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    if (!StaysInside(folder))
        return {};
    // The set sorts the paths and keeps one entry for a file found in several folders.
    std::set<std::string> paths;
    for (const std::string& root : Global<SearchFolders>().m_Paths)
    {
        for (const std::string& file : Files::ListTree(Paths::Join(root, folder)))
            paths.insert(Paths::Join(folder, file));
    }
    return {paths.begin(), paths.end()};
}
