/*
 * Runs a season of the tournament from loading to prize. TenRushInit waits for server time, then
 * InitTenRushData loads the stored season or takes this week's, and either fills it with rivals or
 * ranks the existing ones again. Once the season is over, CanShowEndDialog decides whether there
 * is a result to show, and ClaimSeasonReward fixes the rank, grants the prize and clears the
 * record. The steps share currentTenRushData, and m_IsSeasonLoaded tells a season that is really
 * empty from one not read yet.
 */
#include "events/streak_pass_rush/rules/TournamentController.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/RewardUtils.h"
#include "app/time/TimeCenter.h"
#include "events/common/EventTime.h"
#include "events/common/StoredRecord.h"

#include <ranges>

namespace
{
constexpr auto LastSeasonRank = "TenRushLastSeasonRank";
constexpr auto TAG = "TournamentController ";

struct PodiumPrize
{
    RewardInfo m_Prop;
    int m_Coins;
};

// Indexed by rank - 1, so the order of the rows is the order of the places.
constexpr PodiumPrize PodiumPrizes[TournamentController::PodiumPlaces] = {
    {{RewardType::Bomb, 10}, 1000},
    {{RewardType::Hammer, 10}, 800},
    {{RewardType::Undo, 10}, 600},
};

// Below the podium the coins fall with every place, down to a floor.
constexpr int BaseCoins = 520;
// Rank 4 gets 520 - 5 * 4 = 500 coins. Rank 94 is the first to reach the floor of 50.
constexpr int CoinsLostPerPlace = 5;
constexpr int LeastCoins = 50;
} // namespace

void TournamentController::OnInit()
{
    // The name and avatar can be changed long before the tournament is unlocked.
    selfLeaderboardData = PlayerPrefsUtil::Get<LeadBoardData>(GameDefine::LocalUserData);
}

void TournamentController::Trace(std::string_view message)
{
    Log::Info(TAG + std::string(message));
}

DateTime TournamentController::Now()
{
    return EventTime::TrustedNow();
}

void TournamentController::TenRushInit()
{
    // Once there are players this does nothing, so it can be called repeatedly while waiting for
    // the server time.
    if (TimeCenter::Instance().IsServerDateTimeReady() && !IsInitialized())
        InitTenRushData();
}

void TournamentController::InitTenRushData()
{
    const bool isUnlocked = PlayerDataModule::Instance().IsTenRushUnlock();
    Trace(isUnlocked ? "ten rush unlock" : "ten rush lock");
    if (!isUnlocked)
        return;

    LoadSeason();
    // A season that has players but is over stops here and stays stored, so that its prize can
    // still be claimed.
    if (!InSeasonProgress())
    {
        Trace("ten rush out time");
        return;
    }

    Trace("ten rush time");
    if (IsInitialized())
    {
        Trace("old data, resort");
        ResortLeaderBoard();
    }
    else
    {
        Trace("load users");
        ProcessSocialReady();
    }
}

void TournamentController::LoadSeason()
{
    // Storage is read just once. Later calls keep the season in memory, which may be newer.
    if (!std::exchange(m_IsSeasonLoaded, true))
        currentTenRushData = LoadStoredRecord<TenRushData>(GameDefine::TenRushData).value_or(TenRushData());
    if (IsInitialized())
        return;

    // A season without players was never played, so it may give way to this week's.
    const TenRushData thisWeek = TenRushData::OfWeek(Now());
    if (currentTenRushData.startTime != thisWeek.startTime || currentTenRushData.endTime != thisWeek.endTime)
        currentTenRushData = thisWeek;
}

bool TournamentController::InSeasonProgress() const
{
    const DateTime now = Now();
    // Both ends are excluded, so at the exact end the season is neither in progress nor out of
    // time.
    return currentTenRushData.Start() < now && now < currentTenRushData.End();
}

bool TournamentController::TenRushOutOfTime() const
{
    return currentTenRushData.End() < Now();
}

std::string TournamentController::SeasonEndTimeString() const
{
    const TimeSpan left = currentTenRushData.End() - Now();
    return left > TimeSpan::Zero() ? EventTime::TimeLeftText(left) : EventTime::FinishedText();
}

bool TournamentController::CanShowStartDialog() const
{
    return !TenRushOutOfTime() && !HaveShowStart();
}

void TournamentController::MarkSeasonStart()
{
    // Until the stored season is loaded, saving would write an empty one over it.
    if (!m_IsSeasonLoaded)
        return;
    currentTenRushData.haveShownStart = true;
    currentTenRushData.UpdateSelf();
}

// Despite its name this can change state: a finished season with no start shown or no stars is
// wiped here, which makes room for the next one.
bool TournamentController::CanShowEndDialog()
{
    // Without the loaded check, the empty record in memory would pass for a finished season, and
    // clearing it would overwrite the stored one.
    const bool isOver = m_IsSeasonLoaded && TenRushOutOfTime();
    Trace(Format(", out time : {0}, start {1}, score {2}", isOver, HaveShowStart(), GetLocalBestScore()));
    if (!isOver)
        return false;

    const bool tookPart = HaveShowStart() && GetLocalBestScore() != 0;
    if (!tookPart)
        MarkSeasonEnd();
    return tookPart;
}

void TournamentController::TenRushEndSort()
{
    if (!IsInitialized())
        return;
    Trace("old data & resort");
    ResortLeaderBoard();
}

std::vector<RewardInfo> TournamentController::GetReward(int rank)
{
    // Ranks below 1 also take this branch, which keeps the index below from going negative. Rank 0
    // would get the full 520 coins.
    if (rank < 1 || rank > PodiumPlaces)
        return {{RewardType::Coin, std::max(BaseCoins - CoinsLostPerPlace * rank, LeastCoins)}};
    // Rank 2 reads entry 1: 10 hammers and 800 coins.
    const PodiumPrize& prize = PodiumPrizes[rank - 1];
    return {prize.m_Prop, {RewardType::Coin, prize.m_Coins}};
}

std::vector<RewardInfo> TournamentController::ClaimSeasonReward()
{
    if (!IsInitialized() || !CanShowEndDialog())
        return {};

    // The rank has to be settled before it is stored and turned into a prize.
    TenRushEndSort();
    SetSeasonRank(selfLeaderboardData.rank);
    std::vector<RewardInfo> prize = GetReward(selfLeaderboardData.rank);
    // Granted back to front, so the coins go in before the prop, while the returned list keeps the
    // prop first.
    for (const RewardInfo& reward : prize | std::views::reverse)
        RewardUtils::AddProps(reward.m_RewardType, reward.m_Count, ResourceType::Reward, AnalyticPropCart::TenRush,
                              false);
    // Clearing comes last, since the rank and the prize depend on the season. It also empties the
    // player list, so a second call returns nothing.
    MarkSeasonEnd();
    return prize;
}

void TournamentController::MarkSeasonEnd()
{
    currentTenRushData = {};
    currentTenRushData.UpdateSelf();
    // This also takes the stars, through GameLose.
    PlayerDataModule::Instance().ResetTenRushData();
}

int TournamentController::GetSeasonRank() const
{
    return PlayerPrefsUtil::GetInt(LastSeasonRank);
}

void TournamentController::SetSeasonRank(int rank)
{
    PlayerPrefsUtil::SetInt(LastSeasonRank, rank);
}
