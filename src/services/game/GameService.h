#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Global.h"

#include <optional>
#include <string>

NAMED_ENUM(SavedGameStatus, Success, AuthenticationError, InternalError, BadInputError);
// Of two copies in conflict: the one that was there, or the one that could not be merged into it.
NAMED_ENUM(SavedGameChoice, Original, Unmerged);

// A saved game as it was when it was opened.
struct SavedGameMetadata
{
    std::string m_Name;
    std::string m_Description;
    // Rises with every commit; 0 for a saved game that does not exist yet.
    int m_Revision = 0;
};

// The player's account outside the game: sign-in, saved games, leaderboards and counters. All but the counters need
// the sign-in.
class GameService
{
public:
    using Done = Callback<void(bool isSuccess)>;
    using Opened = Callback<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ConflictChooser = std::function<SavedGameChoice(const std::string& original, const std::string& unmerged)>;

    virtual ~GameService() = default;

    virtual void Authenticate(Done done) = 0;
    // Empty until signed in.
    virtual std::string UserName() const = 0;

    // Settles a conflict first: by asking `choose`, or without one for the last copy known to be good.
    virtual void OpenSavedGame(std::string_view name, ConflictChooser choose, Opened opened) = 0;
    // The data of a saved game that does not exist yet is empty.
    virtual void ReadSavedGame(const SavedGameMetadata& game,
                               Callback<void(SavedGameStatus, const std::string& data)> read) = 0;
    // If another device has committed since `game` was opened, this becomes the unmerged copy of a conflict.
    virtual void CommitSavedGame(const SavedGameMetadata& game, std::string data,
                                 Callback<void(SavedGameStatus)> committed) = 0;
    // Answers when the view has closed, with the name that was picked, if any.
    virtual void ShowSavedGamePicker(std::string_view title, int mostEntries, bool allowsDeleting,
                                     Callback<void(std::optional<std::string>)> picked) = 0;

    // A leaderboard keeps each player's best.
    virtual void ReportScore(int score, std::string_view leaderboardId, Done done) = 0;
    // Without an id, all of them. Answers when the view has closed.
    virtual void ShowLeaderboard(std::string_view leaderboardId, Done done) = 0;

    virtual void IncrementEvent(std::string_view eventId, int step) = 0;
};
