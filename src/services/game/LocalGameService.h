#pragma once

#include "services/ServiceBehaviour.h"
#include "services/game/SavedGameShelf.h"

// The game service in the folder "game-service" of the data folder, under the name in "game_service.player_name".
class LocalGameService : public GameService, public Owner
{
public:
    LocalGameService();

    void Authenticate(Done done) override;
    std::string UserName() const override { return m_UserName; }

    void OpenSavedGame(std::string_view name, ConflictChooser choose, Opened opened) override;
    void ReadSavedGame(const SavedGameMetadata& game,
                       Callback<void(SavedGameStatus, const std::string&)> read) override;
    void CommitSavedGame(const SavedGameMetadata& game, std::string data,
                         Callback<void(SavedGameStatus)> committed) override;
    void ShowSavedGamePicker(std::string_view title, int mostEntries, bool allowsDeleting,
                             Callback<void(std::optional<std::string>)> picked) override;

    void ReportScore(int score, std::string_view leaderboardId, Done done) override;
    void ShowLeaderboard(std::string_view leaderboardId, Done done) override;

    void IncrementEvent(std::string_view eventId, int step) override;

private:
    // Answers with whether the service works and the player is signed in.
    void AnswerPlayer(std::function<void(bool isServed)> answer) const;
    // Answers with what stands against touching that saved game, or Success.
    void AnswerAbout(const std::string& name, std::function<void(SavedGameStatus)> answer) const;

    ServiceBehaviour m_Behaviour{"game"};
    SavedGameShelf m_Shelf;
    bool m_IsSignedIn = false;
    std::string m_UserName;
};
