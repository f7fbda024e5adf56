/*
 * Animates the player's move from the old tournament rank and score to the new ones.
 * PlayTenRushRankUPAnim sets the player's row to the old values and fills the list behind it, then
 * lifts the row, runs PlayClimb and lowers it. One share from 0 to 1 drives the scroll position,
 * the rank and the score, so they arrive together.
 */
#include "game/results/RankClimb.h"

#include "app/core/VibrateUtil.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/CircularScrollRect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "events/streak_pass_rush/rules/TournamentController.h"
#include "events/streak_pass_rush/views/rush/TenRushScoreItem.h"

REGISTER_COMPONENT(RankClimb);

namespace
{
constexpr float FadeSeconds = 0.3f;
constexpr float LiftedScale = 1.1f;
constexpr float LiftSeconds = 0.5f;

constexpr float UnchangedSeconds = 0.5f;
constexpr float ClimbSeconds = 2;
constexpr float LongClimbSeconds = 3;
constexpr int LongClimbPlaces = 50;
constexpr int VibrationMilliseconds = 30;

float ClimbDuration(int places, bool hasScored)
{
    if (places == 0 && !hasScored)
        return UnchangedSeconds;
    // A better score at the same rank still gets the 2 seconds. 49 places also take 2, and 50 take
    // 3.
    return places < LongClimbPlaces ? ClimbSeconds : LongClimbSeconds;
}

int Between(int from, int to, float share)
{
    // Rounds the change, not the result: from rank 12 to 5 at half way, -3.5 becomes -4 and shows
    // 8. Shares 0 and 1 give the exact ends.
    return from + static_cast<int>(std::round(static_cast<float>(to - from) * share));
}
} // namespace

void RankClimb::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_LeaderBoardItemSelf, m_TenRushScoreScroll);
}

void RankClimb::Prepare()
{
    SetActive(false);
}

Sequence RankClimb::PlayTenRushRankUPAnim()
{
    SetAlpha(0);
    SetActive(true);

    const TournamentController& tournament = TournamentController::Instance();
    // RefreshUI fills the row with the current data, so the old rank and score have to be set
    // after it.
    m_LeaderBoardItemSelf->RefreshUI(tournament.TenRushSelf());
    m_LeaderBoardItemSelf->SetCurrentPlayer();
    m_LeaderBoardItemSelf->ShowRank(tournament.LastRank());
    m_LeaderBoardItemSelf->ShowScore(tournament.LastBestScore());
    InitAllItem(tournament.LastRank() < tournament.TenRushSelf().rank);

    return Animate()
        .Append(FadeTo(1, FadeSeconds))
        .Append(m_LeaderBoardItemSelf->ScaleTo(LiftedScale, LiftSeconds))
        .Append(PlayClimb())
        .Append(m_LeaderBoardItemSelf->ScaleTo(1, LiftSeconds));
}

void RankClimb::InitAllItem(bool startsAtTop)
{
    TournamentController& tournament = TournamentController::Instance();
    // Has to come before the list is counted and its cells are filled, as both read
    // RankAnimDataList.
    tournament.GetLevelComplateAnimDataList();
    m_TenRushScoreScroll->Init(this, InitSingleItem);
    m_TenRushScoreScroll->ShowList(static_cast<int>(tournament.RankAnimDataList().size()));
    m_TenRushScoreScroll->GetComponent<ScrollView>()->SetVerticalPosition(startsAtTop ? 1 : 0);
}

void RankClimb::InitSingleItem(Node& cell, int index)
{
    const LeadBoardData& row = TournamentController::Instance().RankAnimDataList().at(index);
    cell.GetComponent<TenRushScoreItem>()->RefreshUI(row);
    // The player's own row is hidden in the list because m_LeaderBoardItemSelf shows it in front.
    cell.SetAlpha(row.IsBlank() || row.isCurrentPlayer ? 0 : 1);
}

Sequence RankClimb::PlayClimb()
{
    const TournamentController& tournament = TournamentController::Instance();
    const int oldRank = tournament.LastRank();
    const int oldScore = tournament.LastBestScore();
    const int rank = tournament.TenRushSelf().rank;
    const int score = tournament.TenRushSelf().score;
    const int places = std::abs(oldRank - rank);
    const float seconds = ClimbDuration(places, score != oldScore);

    const auto show = [this, oldRank, oldScore, rank, score](float share) {
        // A climb scrolls from 0 to 1 and a fall from 1 to 0. At share 0 this matches the end that
        // InitAllItem has set, so the list doesn't jump.
        m_TenRushScoreScroll->GetComponent<ScrollView>()->SetVerticalPosition(rank <= oldRank ? share : 1 - share);
        m_LeaderBoardItemSelf->ShowRank(Between(oldRank, rank, share));
        m_LeaderBoardItemSelf->ShowScore(Between(oldScore, score, share));
    };
    Sequence climb = Animate().Append(TweenValue(0.0f, 1.0f, seconds, show).Ease(Ease::InOutQuart));
    // Without a change of place there is nothing to tick, and the interval would divide by zero.
    // Eight places in 2 seconds tick each 0.25 seconds, evenly, although the climb itself is
    // eased.
    if (places > 0 && PlayerDataModule::Instance().VibrateState())
        climb.Join(PlayVibrationAni(places, seconds / static_cast<float>(places)));
    return climb;
}

Sequence RankClimb::PlayVibrationAni(int count, float interval)
{
    Sequence ticks = Animate();
    for (int i = 0; i < count; ++i)
        ticks.Wait(interval).Call([] { VibrateUtil::VibrateSeries(VibrationMilliseconds); });
    return ticks;
}
