#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(StoreProblem, Damaged, WriteFailed);

// The player's saved values. Reads come from memory, and each frame's writes reach prefs.db together or not at all.
// Until Open() it works in memory alone.
class Store
{
public:
    enum class Kind
    {
        Absent,
        Int,
        Float,
        String,
    };

    // Reads prefs.db in `dataFolder`; values set before this are laid over it. Throws StartError if another copy of
    // the game holds the folder.
    static void Open(const std::string& dataFolder);
    // Writes what changed. If that fails the changes are kept, and later calls try again from time to time.
    static void Commit();
    // A last attempt to write, after which the folder is free again. Dropping the globals without it is like a kill:
    // what was not committed is lost.
    static void Close();
    static bool HasUnsavedChanges();
    // What the player should be told: that the saved file was damaged and has been set aside, or that saving fails.
    // Each is given once.
    static std::optional<StoreProblem> TakeProblem();

    // A key that is absent, or holds another kind, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static Kind KindOf(std::string_view key);
    // A value of any kind as text; empty if absent.
    static std::string Describe(std::string_view key);
    // Sorted.
    static std::vector<std::string> Keys();
};
