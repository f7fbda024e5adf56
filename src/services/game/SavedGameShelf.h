#pragma once

#include "services/game/GameService.h"

#include <map>
#include <vector>

// The local game service's saved games: "<name>.json" in a folder, and beside it "<name>.unmerged" during a conflict.
class SavedGameShelf
{
public:
    struct Copy
    {
        SavedGameMetadata m_Metadata;
        std::string m_Data;
    };

    explicit SavedGameShelf(std::string folder) : m_Folder(std::move(folder)) {}

    // A name becomes a file's, so only letters, digits, "-" and "_" are allowed.
    static bool IsValidName(std::string_view name);

    // Nothing if its file cannot be read. A damaged file is moved aside, and counts as absent.
    std::optional<Copy> Read(const std::string& name) const;
    std::vector<SavedGameMetadata> List() const;
    // These are false if the files could not be changed.
    bool SettleConflict(const std::string& name, const GameService::ConflictChooser& choose);
    bool Commit(const Copy& copy);
    bool Delete(const std::string& name) const;

private:
    std::string PathOf(const std::string& name, std::string_view extension) const;
    bool Replace(const Copy& stored, Copy replacement);

    std::string m_Folder;
    // What this run wrote last, since a device is never in conflict with itself.
    std::map<std::string, int> m_OwnRevisions;
};
