#pragma once

#include "app/core/Singleton.h"
#include "app/definitions/RewardInfo.h"
#include "events/streak_pass_rush/rules/LeadBoardData.h"
#include "events/streak_pass_rush/rules/TenRushData.h"

enum class LanguageKey;

// The ten rush: from Friday to Sunday the stars of an endless run are ranked against simulated players, and the final
// rank earns a prize. It also keeps the player's name and avatar.
class TournamentController : public Singleton<TournamentController>
{
public:
    static constexpr int LastPlace = TenRushData::MaxRivals + 1;
    static constexpr int PodiumPlaces = 3;
    static constexpr int MaxNameLength = 20;

    // While this holds, the game mode is TenRush.
    bool IsInTenRushMode() const { return m_IsInTenRushMode; }
    void SetIsInTenRushMode(bool isInRun) { m_IsInTenRushMode = isInRun; }

    // ---- The season

    // Trusted time; the minimum date until that is known.
    static DateTime Now();
    // Loads or creates the season, once trusted time is known.
    void TenRushInit();
    void InitTenRushData();
    // Whether there is a season with players in it, running or over.
    bool IsInitialized() const { return !currentTenRushData.playerList.empty(); }
    const TenRushData& GetTenRushData() const { return currentTenRushData; }
    bool InSeasonProgress() const;
    // Also true without a season.
    bool TenRushOutOfTime() const;
    std::string SeasonEndTimeString() const;

    bool HaveShowStart() const { return currentTenRushData.haveShownStart; }
    bool CanShowStartDialog() const;
    void MarkSeasonStart();
    // A season that is over, but in which the player took no part, is cleared by this call.
    bool CanShowEndDialog();
    // Fixes the final ranks.
    void TenRushEndSort();
    // The prop, if there is one, comes before the coins.
    static std::vector<RewardInfo> GetReward(int rank);
    // Grants the prize of a season that is over, keeps the rank and clears the season. The counters are not told.
    std::vector<RewardInfo> ClaimSeasonReward();
    // Clears the season, the player's stars and the run.
    void MarkSeasonEnd();
    // The player's final rank in the last season.
    int GetSeasonRank() const;
    void SetSeasonRank(int rank);

    // ---- The leaderboard

    // Fills a new season with rivals.
    void ProcessSocialReady();
    void LoadPlayerList() { ProcessSocialReady(); }
    // The earlier a rival is made, the keener it is. The row gives its name and avatar, and takes its score.
    static TenRushFakeGamer CreateFakerGamer(int index, LeadBoardData& leadBoardItem);
    // Lets the rivals play on, and ranks everybody anew.
    void ResortLeaderBoard();
    const std::vector<LeadBoardData>& TenRushLeadBoard() const { return leadBoardDataList; }
    // The row at a position counted from 0, or null. It is good until the next sort.
    const LeadBoardData* TenRushRankData(int rank) const;
    const LeadBoardData& TenRushSelf() const { return selfLeaderboardData; }

    // The player's stars in this season.
    int GetLocalBestScore() const;
    // Takes the stars of the run so far. Outside the season they are dropped.
    void ReportScore(int score);
    // Ends the run at that level.
    void GameLose(int lastLevel);
    // The player's rank and stars before the last report.
    int LastRank() const { return m_LastRank; }
    int LastBestScore() const { return m_LastBestScore; }
    // Fills RankAnimDataList() with the rows from the old rank to the new, and one more at each end.
    void GetLevelComplateAnimDataList();
    const std::vector<LeadBoardData>& RankAnimDataList() const { return m_RankAnimDataList; }

    // ---- The player's name and avatar

    void InitSelfData();
    const std::string& GetPlayerPhotoID() const { return selfLeaderboardData.photo; }
    const std::string& GetPlayerPhotoFrameID() const { return selfLeaderboardData.photoFrame; }
    void ResetPlayerPhoto(const std::string& photoId, const std::string& photoFrameId);
    // Whether the player has yet to choose one.
    bool NeedsName() const;
    void SetPlayerName(const std::string& name);
    // The term that says what is wrong with a name, or None.
    static LanguageKey FindNameProblem(std::string_view name);
    // Shows that term in a toast.
    static bool CheckNameValidity(std::string_view name);

protected:
    void OnInit() override;

private:
    static void Trace(std::string_view message);
    void LoadSeason();
    void SaveSelf();

    bool m_IsInTenRushMode = false;
    bool m_IsSeasonLoaded = false;
    TenRushData currentTenRushData;
    LeadBoardData selfLeaderboardData;
    // Sorted, with a copy of the player's row.
    std::vector<LeadBoardData> leadBoardDataList;
    int m_LastRank = LastPlace;
    int m_LastBestScore = 0;
    std::vector<LeadBoardData> m_RankAnimDataList;
};
