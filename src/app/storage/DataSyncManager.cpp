/*
 * Keeps the player's data in step with a saved game held by the game service, and passes scores
 * and events on to that service. A successful sign-in opens the saved game, settles a conflict
 * between two versions, reads the data and writes it into PlayerDataModule. Saving runs the other
 * way, and is allowed only once a read has succeeded. The service answers through callbacks, so
 * the two flags record how far this chain has come.
 */
#include "app/storage/DataSyncManager.h"

#include "app/core/EventManager.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/SavedGameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "services/game/GameService.h"

namespace
{
constexpr auto TAG = "DataSyncManager";
constexpr int MostPickerEntries = 5;

void Trace(std::string_view step)
{
    Log::Info(Format("{0} {1}", TAG, step));
}

template <class Detail>
void Trace(std::string_view step, const Detail& detail)
{
    Log::Info(Format("{0} {1} {2}", TAG, step, detail));
}

GameService& Service()
{
    return Provided<GameService>();
}

// A version that cannot be parsed loses to one that can, and if both fail the original is kept.
// Next, the greater progress wins. At equal progress the original wins only if it alone has a
// purchase; with a purchase on both sides or on neither, the unmerged one is taken.
bool IsOriginalBetter(const std::optional<SavedGameData>& original, const std::optional<SavedGameData>& unmerged)
{
    if (!original || !unmerged)
        return !unmerged;
    if (original->Progress() != unmerged->Progress())
        return original->Progress() > unmerged->Progress();
    return original->has_purchase && !unmerged->has_purchase;
}
} // namespace

void DataSyncManager::Authenticate()
{
    Service().Authenticate({this, [this](bool isSuccess) { ProcessAuthentication(isSuccess); }});
}

void DataSyncManager::ProcessAuthentication(bool isSuccess)
{
    Trace(isSuccess ? "Authenticated, success" : "Authenticated,fail");
    if (!isSuccess)
        return;
    // Set before the event is raised, so that listeners already get a user name. The saved game
    // has only been requested by then, and its data may not have been read.
    m_IsAuthenticated = true;
    OpenSavedGameWithConflict();
    EventManager::Instance().TriggerEvent(EVENT_AUTHENTICATED);
}

std::string DataSyncManager::UserName() const
{
    return m_IsAuthenticated ? Service().UserName() : std::string();
}

void DataSyncManager::OpenSavedGameWithConflict()
{
    Trace("OpenSavedGameWithConflict");
    // The chooser is called with both versions when they conflict; OnConflictDealed then receives
    // the status and the metadata of the opened game.
    Service().OpenSavedGame(USER_DATA_FILE, OnDataConflicted,
                            {this, std::bind_front(&DataSyncManager::OnConflictDealed, this)});
}

SavedGameChoice DataSyncManager::OnDataConflicted(const std::string& original, const std::string& unmerged)
{
    Trace("OnDataConflicted original ", original);
    Trace("OnDataConflicted unmerged ", unmerged);
    const bool usesOriginal = IsOriginalBetter(SavedGameData::Parse(original), SavedGameData::Parse(unmerged));
    Trace("OnDataConflicted use_original ", usesOriginal);
    return usesOriginal ? SavedGameChoice::Original : SavedGameChoice::Unmerged;
}

void DataSyncManager::OnConflictDealed(SavedGameStatus status, const SavedGameMetadata& metadata)
{
    Trace("OnConflictDealed", status);
    if (status == SavedGameStatus::Success)
        LoadGameData(metadata);
}

void DataSyncManager::LoadGameData(const SavedGameMetadata& metadata)
{
    Trace("LoadGameData");
    Service().ReadSavedGame(metadata, {this, std::bind_front(&DataSyncManager::OnSavedGameDataRead, this)});
}

void DataSyncManager::OnSavedGameDataRead(SavedGameStatus status, const std::string& data)
{
    Trace("OnSavedGameDataRead", status);
    if (status != SavedGameStatus::Success)
        return;
    // Set before the data is parsed, so that an empty record counts as read too. Otherwise a
    // player without an earlier save could never make the first one.
    m_IsRecordReadSuccess = true;
    Trace("OnSavedGameDataRead", data.empty() ? "data null" : data);
    // If the data does not parse, the player's data stays as it is.
    if (const std::optional<SavedGameData> record = SavedGameData::Parse(data))
        PlayerDataModule::Instance().WriteGameData(*record);
}

void DataSyncManager::SaveGame(bool /*isAuto*/)
{
    // Without this check, a save made before the stored record was read could replace it with data
    // that lacks its progress.
    if (!m_IsRecordReadSuccess)
        Trace("SaveGame", "Read record fail, so do not save");
    else if (!m_IsAuthenticated)
        Trace("SaveGame", "not authenticated");
    else
        Service().OpenSavedGame(USER_DATA_FILE, nullptr,
                                {this, std::bind_front(&DataSyncManager::CommitGameData, this)});
}

void DataSyncManager::CommitGameData(SavedGameStatus status, const SavedGameMetadata& metadata)
{
    Trace("SaveGame", "open");
    if (status != SavedGameStatus::Success)
        return;
    // The metadata arrives as a const reference, so a copy carries the new description.
    SavedGameMetadata update = metadata;
    update.m_Description = "Saved game at " + Clock::Now().ToString();
    // The player's data is gathered here, once the file is open, and not when SaveGame was called.
    // Changes made in between are therefore saved as well.
    Service().CommitSavedGame(update, ToJson(PlayerDataModule::Instance().ReadGameData()),
                              {this, [](SavedGameStatus written) { Trace("OnSavedGameWritten", written); }});
}

void DataSyncManager::ShowSelectUI()
{
    const auto onSelected = [](const std::optional<std::string>& name) {
        Trace("OnSavedGameSelected", name.value_or(""));
    };
    Service().ShowSavedGamePicker("Select saved game", MostPickerEntries, true, {this, onSelected});
}

void DataSyncManager::PostScoreForLeaderboard(int score, std::string_view leaderboardId)
{
    // Before sign-in a score is dropped, not queued, so the caller has to post it again later.
    if (!m_IsAuthenticated)
        return;
    Trace("PostScoreForLeaderboard", score);
    Service().ReportScore(score, leaderboardId, {this, [](bool isSuccess) { Trace("ReportScore", isSuccess); }});
}

void DataSyncManager::ShowLeaderboard(std::string_view leaderboardId)
{
    if (m_IsAuthenticated)
        Service().ShowLeaderboard(leaderboardId, {this, [](bool isSuccess) { Trace("ShowLeaderboard", isSuccess); }});
}

void DataSyncManager::ShowLeaderboard()
{
    ShowLeaderboard("");
}

void DataSyncManager::ReportEvent(std::string_view eventId, int step)
{
    Trace("ReportEvent", step);
    // Events need no sign-in here, only a service that has been provided. Without one, the event
    // is logged and dropped.
    if (IsProvided<GameService>())
        Service().IncrementEvent(eventId, step);
    else
        Trace("ReportEvent", "null instance");
}
