#pragma once

#include "app/core/Singleton.h"

#include <string>
#include <string_view>

enum class SavedGameChoice;
enum class SavedGameStatus;
struct SavedGameMetadata;

// The game's way to the game service: sign-in, the cloud copy of the player's progress, leaderboards and counters.
class DataSyncManager : public Singleton<DataSyncManager>
{
public:
    static constexpr auto EVENT_AUTHENTICATED = "EVENT_AUTHENTICATED";
    static constexpr auto USER_DATA_FILE = "userdata";

    // On success the cloud copy is read and EVENT_AUTHENTICATED is raised.
    void Authenticate();
    bool IsAuthenticated() const { return m_IsAuthenticated; }
    // The name under which the player is signed in; empty if not.
    std::string UserName() const;

    // Reads the cloud copy, and applies it if it is ahead.
    void OpenSavedGameWithConflict();
    // Refused until the cloud copy has been read, so that a fresh install never overwrites it.
    void SaveGame(bool isAuto = false);
    void ShowSelectUI();

    // These two do nothing unless the player is signed in.
    void PostScoreForLeaderboard(int score, std::string_view leaderboardId);
    void ShowLeaderboard(std::string_view leaderboardId);
    // All of them.
    void ShowLeaderboard();
    void ReportEvent(std::string_view eventId, int step);

    // Which of two conflicting cloud copies to keep.
    static SavedGameChoice OnDataConflicted(const std::string& original, const std::string& unmerged);

private:
    void ProcessAuthentication(bool isSuccess);
    void OnConflictDealed(SavedGameStatus status, const SavedGameMetadata& metadata);
    void LoadGameData(const SavedGameMetadata& metadata);
    void OnSavedGameDataRead(SavedGameStatus status, const std::string& data);
    void CommitGameData(SavedGameStatus status, const SavedGameMetadata& metadata);

    bool m_IsAuthenticated = false;
    bool m_IsRecordReadSuccess = false;
};
