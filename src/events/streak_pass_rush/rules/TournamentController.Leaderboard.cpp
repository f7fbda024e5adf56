/*
 * Builds the rush's leaderboard from the player's stored score and up to 99 simulated rivals.
 * ProcessSocialReady() replaces the rivals with new ones. ResortLeaderBoard() rebuilds the rows
 * from scratch, letting the rivals play on as their scores are read, then ranks them.
 * ReportScore() sorts before and after it stores a new score, so that
 * GetLevelComplateAnimDataList() can show the move between the two ranks.
 */
#include "events/streak_pass_rush/rules/TournamentController.h"

#include "app/core/ExtensionMethodList.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/DataSyncManager.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>

namespace
{
constexpr auto NameList = "Prefab/ln";
constexpr int AvatarCount = 14;

// The places, in the order of making, at which each character begins.
constexpr int FirstHardworking = 2;
constexpr int FirstOrdinary = 20;
constexpr int FirstLazy = 60;

FakePlayerCharacter CharacterOf(int index)
{
    // Of 99 rivals, 2 are seeded, 18 hardworking, 40 ordinary and 39 lazy.
    if (index < FirstHardworking)
        return FakePlayerCharacter::seeded;
    if (index < FirstOrdinary)
        return FakePlayerCharacter::hardworking;
    return index < FirstLazy ? FakePlayerCharacter::ordinary : FakePlayerCharacter::lazy;
}

// All different, and none the name that the player is signed in with.
std::vector<std::string> DrawRivalNames()
{
    const std::optional<std::string> text = Resources::LoadText(NameList);
    if (!text)
    {
        // Without names there are no rivals, and the board holds the player alone.
        Log::ContentError(NameList, "the list of names is missing");
        return {};
    }

    const std::string ownName = DataSyncManager::Instance().UserName();
    std::vector<std::string> names;
    for (const std::string& name : Strings::Split(*text, '|'))
    {
        if (name != ownName && std::ranges::count(names, name) == 0)
            names.push_back(name);
    }
    // Shuffled before the cut, so that the 99 come from the whole list and not just its beginning.
    ExtensionMethodList::Shuffle(names);
    names.resize(std::min<size_t>(names.size(), TenRushData::MaxRivals));
    return names;
}
} // namespace

void TournamentController::ProcessSocialReady()
{
    Trace("ProcessSocialReady");
    std::vector<TenRushFakeGamer>& rivals = currentTenRushData.playerList;
    rivals.clear();
    for (const std::string& name : DrawRivalNames())
    {
        // The upper bound is exclusive, so photos run from "001" to "014".
        LeadBoardData row{.name = name, .photo = Format("{0:D3}", Random::Range(1, AvatarCount + 1))};
        rivals.push_back(CreateFakerGamer(static_cast<int>(rivals.size()), row));
    }
    InitSelfData();
    ResortLeaderBoard();
}

TenRushFakeGamer TournamentController::CreateFakerGamer(int index, LeadBoardData& leadBoardItem)
{
    TenRushFakeGamer rival(CharacterOf(index));
    rival.fakeId = TenRushFakeGamer::FirstId + index;
    rival.name = leadBoardItem.name;
    rival.photoId = leadBoardItem.photo;
    rival.photoFrameId = leadBoardItem.photoFrame;
    leadBoardItem.score = rival.GetFakePlayerScore();
    return rival;
}

void TournamentController::ResortLeaderBoard()
{
    Trace("ResortLeaderBoard");
    // The player's row was lost or damaged.
    if (!selfLeaderboardData.isCurrentPlayer)
        InitSelfData();
    selfLeaderboardData.score = GetLocalBestScore();
    // The player comes first, and so stays ahead of rivals with the same score.
    leadBoardDataList = {selfLeaderboardData};
    for (TenRushFakeGamer& rival : currentTenRushData.playerList)
    {
        leadBoardDataList.push_back({.score = rival.GetFakePlayerScore(),
                                     .name = rival.name,
                                     .photo = rival.photoId,
                                     .photoFrame = rival.photoFrameId});
    }
    // Reading the scores may have moved the rivals on, so their new state is stored; a reload
    // would otherwise roll the same stretch again.
    if (IsInitialized())
        currentTenRushData.UpdateSelf();
    Trace("ResortLeaderBoard score update");

    std::ranges::stable_sort(leadBoardDataList, std::greater(), &LeadBoardData::score);
    int rank = 0;
    for (LeadBoardData& row : leadBoardDataList)
    {
        // Equal scores still get ranks of their own.
        row.rank = ++rank;
        if (row.isCurrentPlayer)
            selfLeaderboardData.rank = rank;
    }
    Trace("ResortLeaderBoard complete");
    SaveSelf();
}

const LeadBoardData* TournamentController::TenRushRankData(int rank) const
{
    // Counts from 0, unlike the rows' own rank: 0 gives the row ranked 1.
    return rank >= 0 && rank < std::ssize(leadBoardDataList) ? &leadBoardDataList[rank] : nullptr;
}

int TournamentController::GetLocalBestScore() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::RushStar);
}

void TournamentController::ReportScore(int score)
{
    if (!InSeasonProgress())
        return;
    // Sorting with the old score first lets the rivals catch up to now, so the remembered rank is
    // the one just before this score.
    ResortLeaderBoard();
    m_LastRank = selfLeaderboardData.rank;
    m_LastBestScore = selfLeaderboardData.score;
    PlayerPrefsUtil::SetInt(GameDefine::RushStar, score);
    ResortLeaderBoard();
}

void TournamentController::GameLose(int)
{
    // The board keeps the old score until the next ResortLeaderBoard().
    PlayerPrefsUtil::SetInt(GameDefine::RushStar, 0);
}

void TournamentController::GetLevelComplateAnimDataList()
{
    const auto [better, worse] = std::minmax(m_LastRank, selfLeaderboardData.rank);
    m_RankAnimDataList.clear();
    // Takes one neighbour on either side: a rise from 5 to 3 lists ranks 2 to 6.
    for (int rank = better - 1; rank <= worse + 1; ++rank)
    {
        // Beyond either end of the board a blank row fills the place, so a rise to rank 1 still
        // has one above it.
        if (rank == 0 || rank == LastPlace + 1)
            m_RankAnimDataList.emplace_back();
        else if (const LeadBoardData* row = TenRushRankData(rank - 1))
            m_RankAnimDataList.push_back(*row);
    }
}
