/*
 * Plays the change from m_InitData, the streak the dialog opened with, to m_NewData, the streak as
 * it is. PlayAni picks the climb or the fall, and both queue their steps on one sequence, with a
 * segment for each win between the two counts. Scrolling by hand is locked until that sequence
 * ends, when the chick takes up the loop that suits the place it has reached. The tree's own
 * scroll runs on a separate timer, so its delay and length are worked out to match the climb.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakDialog.h"

#include "events/streak_pass_rush/views/streak/NuRiseSpine.h"
#include "events/streak_pass_rush/views/streak/WinningStreakItem.h"
#include "events/streak_pass_rush/views/streak/WinningStreakItemProgress.h"

namespace
{
// Seconds for each segment.
constexpr float ProgressTime = 0.6f;
// The tree starts to scroll so long after the chick starts to rise.
constexpr float ScrollAddTime = 0.3f;
constexpr float LeastScrollSeconds = 1;

bool IsOnBranch(const WinningStreakData& data)
{
    // With an index of 2 and a count of 0, the chick stands at the top of step 1. At index 0 there
    // is no finished step below, so a count of 0 means the foot.
    return data.m_WinningStreakIndex >= 1 && data.m_WinningStreakCount == 0;
}
} // namespace

void WinningStreakDialog::PlayAni()
{
    if (!CanPlayAni())
        return;
    SetScrollEnable(false);
    const Sequence sequence = Animate();
    if (m_AniType == AniType::Regress)
        DoRegressAnim(sequence);
    else
        DoAdvanceAnim(sequence);
    sequence.Then([this] {
        PlayNuRiseLoop(m_NewData);
        SetScrollEnable(true);
    });
}

void WinningStreakDialog::DoAdvanceAnim(Sequence sequence)
{
    // The scroll is not part of the sequence, so a take-off before the climb has to be added to
    // its delay by hand.
    float scrollDelay = ScrollAddTime;
    if (IsOnBranch(m_InitData))
    {
        m_NuRiseSpine->PlayOnLevelUpFinishAni();
        sequence.Wait(NuRiseSpine::TakeOffSeconds);
        scrollDelay += NuRiseSpine::TakeOffSeconds;
    }
    sequence.Call([this] { m_NuRiseSpine->PlayUpAni(); });

    float total = 0;
    for (const auto& [id, item] : m_WinningStreakItemDict)
    {
        // From 2 wins to 5, segments 3, 4 and 5 are queued, 1.8 seconds in all. A step returns
        // null for a win it does not hold.
        for (int win = m_InitData.m_AllWinningCount + 1; win <= m_NewData.m_AllWinningCount; ++win)
        {
            if (WinningStreakItemProgress* segment = item->GetItemProgress(win))
            {
                AppendSegment(sequence, *segment, true);
                sequence.Call([this, item = item, win] { ReachWin(*item, win); });
                total += ProgressTime;
            }
        }
    }

    if (IsOnBranch(m_NewData))
        AppendLanding(sequence);
    ScrollToPosDelay(m_NewData.m_WinningStreakIndex, std::max(total, LeastScrollSeconds), scrollDelay);
}

void WinningStreakDialog::DoRegressAnim(Sequence sequence)
{
    m_NuRiseSpine->PlayDownStart();
    sequence.Wait(NuRiseSpine::StumbleSeconds).Call([this] { m_NuRiseSpine->PlayDownLoop(); });

    // From 5 wins to 3, segments 5 and 4 empty in turn, and the pointer reads 4 and then 3.
    for (int win = m_InitData.m_AllWinningCount; win > m_NewData.m_AllWinningCount; --win)
    {
        if (const auto found = m_ProgressDict.find(win); found != m_ProgressDict.end())
        {
            AppendSegment(sequence, *found->second, false);
            sequence.Call([this, win] { SetPointerText(win - 1); });
        }
    }

    sequence.Call([this] { m_NuRiseSpine->PlayDownFinish(); }).Wait(NuRiseSpine::StumbleSeconds);
    if (m_NewData.m_WinningStreakIndex != 0)
        AppendLanding(sequence);
}

void WinningStreakDialog::AppendSegment(Sequence sequence, WinningStreakItemProgress& segment, bool isUpwards)
{
    // Fill, pointer and chick share one duration and linear easing, so they stay level and
    // successive segments join without a change of pace.
    const Vec2 end = segment.GetPointerlocalPos(isUpwards);
    sequence.Append(segment.ProgressTo(isUpwards ? 1 : 0, ProgressTime).Ease(Ease::Linear))
        .Join(m_Pointer->LocalMoveTo(end, ProgressTime).Ease(Ease::Linear))
        .Join(m_Chick->LocalMoveYTo(end.y, ProgressTime).Ease(Ease::Linear));
}

void WinningStreakDialog::ReachWin(WinningStreakItem& item, int win)
{
    SetPointerText(win);
    if (win != item.GetLevelCount())
        return;
    item.ChangeAchieveLevelUI(true);
    item.PlayClaimBtnAni(true, WinningStreakItem::ClaimSlideSeconds);
}

void WinningStreakDialog::AppendLanding(Sequence sequence)
{
    sequence.Call([this] { m_NuRiseSpine->PlayOnLevelUpStartAni(); }).Wait(NuRiseSpine::LandingSeconds);
}

void WinningStreakDialog::PlayNuRiseLoop(const WinningStreakData& data)
{
    if (!IsOnBranch(data))
        m_NuRiseSpine->PlayLoopAni();
    else if (m_NewData.IsClaimed(data.m_WinningStreakIndex - 1))
        m_NuRiseSpine->PlayOnLevelLoopAni();
    else
        m_NuRiseSpine->PlayOnLevelWidthRewardLoopAni();
}
