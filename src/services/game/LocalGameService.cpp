/*
 * Plays the part of an online game account with local files. Requests with a callback go through
 * m_Behaviour, which says whether the service works; AnswerPlayer() and AnswerAbout() add the
 * checks for sign-in and for the saved game's name. Saved games are left to m_Shelf, while scores
 * and counters are JSON tables that are read, changed and written back whole on each update.
 * Authenticate() has to succeed before anything but the counters is served.
 */
#include "services/game/LocalGameService.h"

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "services/game/LeaderboardView.h"
#include "services/game/SavedGamePicker.h"

#include <algorithm>

namespace
{
constexpr std::string_view SavedGamesFolder = "game-service/saved-games";
// {leaderboard: {player: score}}
constexpr std::string_view ScoresFile = "game-service/leaderboards.json";
// {counter: count}
constexpr std::string_view CountersFile = "game-service/counters.json";

// In the order of the view's tabs.
std::vector<std::string> LeaderboardIds()
{
    // This order decides which ranking lands on which tab, both in TabOf() and in
    // ShowLeaderboard(), so it must match the layout.
    return {Settings::Text("game_service.star_leaderboard"), Settings::Text("game_service.normal_leaderboard"),
            Settings::Text("game_service.hero_leaderboard")};
}

// Also serves as the check that a leaderboard is known: an id that is not in the settings gives
// nothing.
std::optional<int> TabOf(const std::string& leaderboardId)
{
    const std::vector<std::string> ids = LeaderboardIds();
    const auto found = std::ranges::find(ids, leaderboardId);
    return found != ids.end() ? std::optional(static_cast<int>(found - ids.begin())) : std::nullopt;
}

Json ReadTable(std::string_view file)
{
    // A file that is missing or does not parse gives a null table, so callers start from nothing
    // instead of failing.
    return Json::Parse(Files::Read(Paths::InDataFolder(file)).value_or("")).value_or(nullptr);
}

bool WriteTable(std::string_view file, const Json& table)
{
    return Files::Write(Paths::InDataFolder(file), table.DumpIndented());
}

bool KeepBest(const std::string& leaderboardId, const std::string& player, int score)
{
    Json table = ReadTable(ScoresFile);
    Json scores = table[leaderboardId];
    // A score that is no better counts as a success without a write: with 120 on file, 90 and 120
    // leave the file alone and 150 replaces it. False means that the write failed.
    if (scores.Has(player) && scores[player].AsInt() >= score)
        return true;
    return WriteTable(ScoresFile, table.Set(leaderboardId, scores.Set(player, score)));
}

// The player is always listed, with nothing if no score has been reported yet.
LeaderboardView::Ranking RankingOf(Json scores, const std::string& player)
{
    scores.Set(player, scores[player].AsInt());
    LeaderboardView::Ranking ranking;
    for (const auto& [name, score] : scores.Members())
        ranking.push_back({name, score.AsInt(), name == player});
    // Stable, so players with equal scores stay in the order in which the table lists them.
    std::ranges::stable_sort(ranking, std::greater(), &LeaderboardView::Entry::m_Score);
    return ranking;
}
} // namespace

LocalGameService::LocalGameService() : m_Shelf(Paths::InDataFolder(SavedGamesFolder)) {}

void LocalGameService::Authenticate(Done done)
{
    m_Behaviour.Answer([=, this](bool works) {
        // A failed attempt also ends an earlier sign-in and clears the name.
        m_IsSignedIn = works;
        m_UserName = works ? Settings::Text("game_service.player_name") : "";
        done(works);
    });
}

void LocalGameService::AnswerPlayer(std::function<void(bool)> answer) const
{
    // The sign-in is looked up when the answer is given, not when the request is made, so a
    // sign-in that completes in between counts.
    m_Behaviour.Answer([=, this](bool works) { answer(works && m_IsSignedIn); });
}

void LocalGameService::AnswerAbout(const std::string& name, std::function<void(SavedGameStatus)> answer) const
{
    // The order sets which error is reported: without a sign-in, a bad name still gives
    // AuthenticationError, and a bad name gives BadInputError even when the service is down.
    m_Behaviour.Answer([=, this](bool works) {
        if (!m_IsSignedIn)
            answer(SavedGameStatus::AuthenticationError);
        else if (!SavedGameShelf::IsValidName(name))
            answer(SavedGameStatus::BadInputError);
        else
            answer(works ? SavedGameStatus::Success : SavedGameStatus::InternalError);
    });
}

void LocalGameService::OpenSavedGame(std::string_view name, ConflictChooser choose, Opened opened)
{
    // The name is copied, because the view passed in may be gone by the time the answer comes.
    AnswerAbout(std::string(name), [=, this, name = std::string(name)](SavedGameStatus status) {
        if (status != SavedGameStatus::Success)
            opened(status, {});
        else if (const auto copy = m_Shelf.SettleConflict(name, choose) ? m_Shelf.Read(name) : std::nullopt)
            opened(status, copy->m_Metadata);
        else
            opened(SavedGameStatus::InternalError, {});
    });
}

void LocalGameService::ReadSavedGame(const SavedGameMetadata& game,
                                     Callback<void(SavedGameStatus, const std::string&)> read)
{
    AnswerAbout(game.m_Name, [=, this](SavedGameStatus status) {
        if (status != SavedGameStatus::Success)
            read(status, {});
        else if (const auto copy = m_Shelf.Read(game.m_Name))
            read(status, copy->m_Data);
        else
            read(SavedGameStatus::InternalError, {});
    });
}

void LocalGameService::CommitSavedGame(const SavedGameMetadata& game, std::string data,
                                       Callback<void(SavedGameStatus)> committed)
{
    AnswerAbout(game.m_Name, [=, this](SavedGameStatus status) {
        // Commits only if the checks have passed. A refusal is handed on as it is, and a commit
        // that fails turns Success into InternalError.
        const bool hasFailed = status == SavedGameStatus::Success && !m_Shelf.Commit({game, data});
        committed(hasFailed ? SavedGameStatus::InternalError : status);
    });
}

void LocalGameService::ShowSavedGamePicker(std::string_view title, int mostEntries, bool allowsDeleting,
                                           Callback<void(std::optional<std::string>)> picked)
{
    AnswerPlayer([=, this, title = std::string(title)](bool isServed) {
        auto* picker = isServed ? ServiceView::Open<SavedGamePicker>("Services/SavedGamePicker") : nullptr;
        if (!picker)
        {
            // No service, no sign-in and a view that cannot be opened all look to the caller like
            // a picker closed without a choice.
            picked(std::nullopt);
            return;
        }
        std::vector<SavedGameMetadata> games = m_Shelf.List();
        // Keeps the first entries of the shelf's list: of 5 games with a limit of 3, the first 3.
        // A negative limit counts as 0, as it would otherwise turn into a huge size.
        games.resize(std::min<size_t>(games.size(), std::max(mostEntries, 0)));
        const SavedGamePicker::Deleter erase{this, [this](const std::string& name) { m_Shelf.Delete(name); }};
        picker->Show(title, games, allowsDeleting ? erase : nullptr);
        // The choice is read when the picker closes, so `picked` is not called while it is open.
        picker->m_Closed.Connect(this, [=] { picked(picker->Picked()); });
    });
}

void LocalGameService::ReportScore(int score, std::string_view leaderboardId, Done done)
{
    AnswerPlayer([=, this, id = std::string(leaderboardId)](bool isServed) {
        // Each test guards the next: a score for an unknown leaderboard is refused before the file
        // is touched.
        done(isServed && TabOf(id) && KeepBest(id, m_UserName, score));
    });
}

void LocalGameService::ShowLeaderboard(std::string_view leaderboardId, Done done)
{
    // An empty id opens the first tab, as the view holds all the leaderboards anyway. An unknown
    // id leaves `tab` empty, and the answer is then false without a view being opened.
    const std::optional<int> tab = leaderboardId.empty() ? 0 : TabOf(std::string(leaderboardId));
    AnswerPlayer([=, this](bool isServed) {
        auto* view = isServed && tab ? ServiceView::Open<LeaderboardView>("Services/LeaderboardView") : nullptr;
        if (!view)
        {
            done(false);
            return;
        }
        const Json table = ReadTable(ScoresFile);
        std::vector<LeaderboardView::Ranking> rankings;
        // One ranking for each id, in tab order, so that `tab` picks the right one. A leaderboard
        // without scores still gets a ranking, with the player alone in it.
        for (const std::string& id : LeaderboardIds())
            rankings.push_back(RankingOf(table[id], m_UserName));
        view->Show(std::move(rankings), *tab);
        view->m_Closed.Connect(this, [done] { done(true); });
    });
}

void LocalGameService::IncrementEvent(std::string_view eventId, int step)
{
    // Acts at once and reports nothing back. The sign-in is not asked for, and a step of 0 or less
    // is ignored, so a counter never goes down here.
    if (!m_Behaviour.Works() || step <= 0)
        return;
    Json counters = ReadTable(CountersFile);
    WriteTable(CountersFile, counters.Set(eventId, int64_t{counters[eventId].AsInt()} + step));
}
