#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

// prefs.db, and the hold on its folder that keeps a second copy of the game out.
class StoreFile
{
public:
    // Throws StartError if the folder is held already.
    explicit StoreFile(const std::string& folder);

    struct Contents
    {
        StoredValues m_Values;
        bool m_WasDamaged = false;
    };

    // Moves a damaged file aside. Throws StartError if the file may be sound but cannot be read, because playing
    // on would bury the player's progress under a new game.
    Contents Load();

    // Each is one transaction. A changed key that `values` lacks is deleted.
    bool SaveChanges(const StoredValues& values, const StoredKeys& changed);
    bool SaveAll(const StoredValues& values);
    // Why the last save failed.
    const std::string& Error() const { return m_Error; }

private:
    class FolderLock
    {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int m_Descriptor;
    };

    template <class Writes>
    bool Transact(Writes writes);
    void MoveAside(const std::string& reason) const;

    FolderLock m_Lock;
    std::string m_Path;
    std::string m_Error;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Writer;
};
