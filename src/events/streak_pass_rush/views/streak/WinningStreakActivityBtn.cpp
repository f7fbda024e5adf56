/*
 * Runs the winning streak's button in two settings, home and result. Init resets it from a fresh
 * copy of the streak data; at home it hides the ring and starts the clock, while for a result it
 * can set the ring to where it stood before the win. PlayChangeAni then animates from there to the
 * current state, so Init has to come first. SetContenteIn and PlayOutAni are the slide: one puts
 * the content off screen, the other brings it in and starts the clock.
 */
#include "events/streak_pass_rush/views/streak/WinningStreakActivityBtn.h"

#include "app/core/EventManager.h"
#include "app/definitions/UIPath.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/render/particles/Particles.h"
#include "engine/render/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"

REGISTER_COMPONENT(WinningStreakActivityBtn);

namespace
{
constexpr Vec2 OffScreen{200, 0};
constexpr Vec2 RecordStart{-146, 0};
constexpr float SlideSeconds = 0.2f;
constexpr float ResultChickScale = 0.92f;
constexpr float EmptyFill = 0.1f;
constexpr float FillSeconds = 0.6f;

// The time line of a counted win.
constexpr float RecordJumpsAt = 0.2f;
// These times count from the start of the sequence, and the lengths are their differences: the
// jump lasts 0.5 - 0.2 = 0.3 seconds.
constexpr float RecordLandsAt = 0.5f;
constexpr float RecordGoneAt = 0.6f;
// The fill that starts at 0.5 takes 0.6 seconds and ends at 1.1, so this has to stay later than
// that.
constexpr float NextStepAt = 1.2f;

float RingFill(int step, int wins)
{
    const WinningStreakRewardData* row = WinningStreakManager::Instance().GetWinningStreakRewardData(step);
    // With no reward row for the step there is nothing left to count towards, and the ring is
    // full.
    return row ? WinningStreakManager::RingFill(wins, row->m_NeedCount) : 1;
}
} // namespace

void WinningStreakActivityBtn::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Rect, m_RewardSliderContent, m_ProgressGroup, m_Progress, m_ProgressHandle);
    BIND(fields, m_TimeHomeBg, m_TimeResultBg, m_TimeText, m_TimeHomeTextColor, m_TimeResultTextColor);
    BIND(fields, m_BubbleUI, m_ClaimCount, m_ClickBtn, m_ChickSkeleton, m_CDRect, m_UpPS);
}

void WinningStreakActivityBtn::OnCreate()
{
    EventManager::Instance().RegisterEvent(EventName::WinningStreakRewardClaim, this, [this] { RewardClaimEvent(); });
    m_ClickBtn->AddListener(this, [this] { OnClickBtn(); });
}

void WinningStreakActivityBtn::Init(bool result, bool resultShowProgress)
{
    m_Rect->SetActive(true);
    // The old sequence would go on moving the ring and the record. Its end is also what enables
    // the button again, so that has to be done by hand next.
    m_ChangeAni.Kill();
    m_ClickBtn->SetEnable(true);
    InitData();
    // A count of 0 after a win means that the win completed a step and the count began anew.
    const bool hasJustReachedStep = result && resultShowProgress && m_NewData.m_WinningStreakCount == 0;
    // Holds back the reward just earned: with 3 unclaimed the bubble says 2, until PlayChangeAni
    // updates it to 3 as the record vanishes.
    UpdateBubbleUI(hasJustReachedStep ? 1 : 0, m_NewData);

    m_TimeText->SetColor(result ? m_TimeResultTextColor : m_TimeHomeTextColor);
    m_TimeHomeBg->SetActive(!result);
    m_TimeResultBg->SetActive(result);
    m_ChickSkeleton->SetScale(result ? ResultChickScale : 1);
    if (result)
    {
        InitResultProgress(resultShowProgress);
    }
    else
    {
        HideProgressUI();
        StartRefreshTime();
    }

    m_CDRect->SetAnchoredPosition(RecordStart);
    m_CDRect->SetScale(0);
    PlayHomeChickAni();
}

void WinningStreakActivityBtn::InitData()
{
    // Without streak data a default one stands in, so the rest of the class needs no check.
    m_NewData = WinningStreakManager::Instance().GetWinningStreakData().value_or(WinningStreakData{});
}

void WinningStreakActivityBtn::Hide()
{
    m_CDRect->SetScale(0);
    StopTime();
    m_Rect->SetActive(false);
}

void WinningStreakActivityBtn::SetContenteIn()
{
    // Only places the content; it stays out of view until PlayOutAni.
    m_RewardSliderContent->SetLocalPosition(OffScreen);
}

void WinningStreakActivityBtn::PlayOutAni()
{
    m_RewardSliderContent->LocalMoveXTo(0, SlideSeconds);
    StartRefreshTime();
}

void WinningStreakActivityBtn::PlayChangeAni(bool lastAni)
{
    // The stored count is already back at 0 here, so the ring is filled to 1 by hand and not from
    // the count.
    const bool hasReachedStep = m_NewData.m_WinningStreakCount == 0;
    const float fill = hasReachedStep ? 1 : RingFill(m_NewData.m_WinningStreakIndex, m_NewData.m_WinningStreakCount);

    m_ClickBtn->SetEnable(false);
    // The record grows, jumps onto the chick and shrinks away. At the landing the particles play
    // and the ring starts to fill. The fill's starting value is read now, while the sequence is
    // built, so the ring must already show the state before the win.
    m_ChangeAni =
        Animate()
            .Append(m_CDRect->ScaleTo(1, RecordJumpsAt))
            .Append(m_CDRect->WorldJumpTo(m_ChickSkeleton->WorldPosition(), 1, 1, RecordLandsAt - RecordJumpsAt))
            .Append(m_CDRect->ScaleTo(0, RecordGoneAt - RecordLandsAt))
            .CallAt(RecordLandsAt, [this] { m_UpPS->Play(); })
            .Insert(RecordLandsAt, FillTo(m_Progress->FillAmount(), fill))
            .CallAt(RecordGoneAt, [this] { UpdateBubbleUI(0, m_NewData); })
            .Then([this] { m_ClickBtn->SetEnable(true); });
    // After a completed step the full ring either disappears, on the last animation, or runs back
    // from 1 to EmptyFill for the next step.
    if (hasReachedStep && lastAni)
        m_ChangeAni.CallAt(NextStepAt, [this] { HideProgressUI(); });
    else if (hasReachedStep)
        m_ChangeAni.Insert(NextStepAt, FillTo(fill, EmptyFill));
    PlayResultChickAni();
}

void WinningStreakActivityBtn::InitResultProgress(bool showProgress)
{
    // With no wins at all there is no earlier state to go back to, so the ring shows the start of
    // the first step, even if showProgress is false.
    if (m_NewData.m_AllWinningCount == 0)
        SetProgressValue(0, 0);
    else if (showProgress)
        InitLastProgress();
    else
        HideProgressUI();
}

void WinningStreakActivityBtn::InitLastProgress()
{
    int index = m_NewData.m_WinningStreakIndex;
    int count = m_NewData.m_WinningStreakCount;
    // The last win closed a step, so the state before it belongs to the step before. With index 3,
    // count 0 and a need of 5 at index 2, the ring shows step 2 with 4 wins. With index 3 and
    // count 2 it simply shows 1 win.
    if (count == 0)
    {
        // Kept at 0 or above, because at() throws for an index outside the list.
        index = std::max(index - 1, 0);
        count = WinningStreakManager::Instance().GetRewardList().at(index).m_NeedCount;
    }
    SetProgressValue(index, count - 1);
}

void WinningStreakActivityBtn::SetProgressValue(int curIndex, int curWinCount)
{
    m_ProgressGroup->SetActive(true);
    SetFill(RingFill(curIndex, curWinCount));
}

void WinningStreakActivityBtn::SetFill(float fill)
{
    m_Progress->SetFillAmount(fill);
    // Keeps the handle at the end of the filled arc: a fill of 0.25 turns it by -90 degrees.
    m_ProgressHandle->SetRotation(GetRewardCircleAngle(fill));
}

Tween WinningStreakActivityBtn::FillTo(float from, float to)
{
    return TweenValue(from, to, FillSeconds, [this](float fill) { SetFill(fill); });
}

float WinningStreakActivityBtn::GetRewardCircleAngle(float fillAmount)
{
    return fillAmount * -360;
}

void WinningStreakActivityBtn::HideProgressUI()
{
    m_ProgressGroup->SetActive(false);
}

void WinningStreakActivityBtn::UpdateBubbleUI(int last, const std::optional<WinningStreakData>& data)
{
    // The signed size lets the difference drop below zero, which hides the bubble just as zero
    // does.
    const int64_t count = std::ssize(WinningStreakManager::Instance().GetUnclaimedRewardsId(data)) - last;
    m_BubbleUI->SetActive(count > 0);
    m_ClaimCount->SetNumber(count);
}

void WinningStreakActivityBtn::RewardClaimEvent()
{
    // Reads the data again, since m_NewData dates from the last Init and may still list the
    // claimed reward.
    UpdateBubbleUI(0, WinningStreakManager::Instance().GetWinningStreakData());
}

void WinningStreakActivityBtn::StartRefreshTime()
{
    // Drops a pending refresh first, so that repeated starts do not leave two timers running.
    StopTime();
    RefreshTime();
}

void WinningStreakActivityBtn::StopTime()
{
    m_TimeRefresh.Stop();
}

void WinningStreakActivityBtn::RefreshTime()
{
    bool showsSeconds = false;
    m_TimeText->SetText(WinningStreakManager::Instance().GetTimeLeftString(showsSeconds));
    // The next refresh is booked only while the text shows seconds. Otherwise the label stays as
    // it is until StartRefreshTime is called again.
    if (showsSeconds)
        m_TimeRefresh = Invoke(1, [this] { RefreshTime(); });
}

void WinningStreakActivityBtn::ClearChickAni()
{
    m_ChickSkeleton->ClearTracks();
}

void WinningStreakActivityBtn::PlayHomeChickAni()
{
    ClearChickAni();
    m_ChickSkeleton->Loop("loop");
}

void WinningStreakActivityBtn::PlayResultChickAni()
{
    ClearChickAni();
    m_ChickSkeleton->Play("fly_up");
    // Waits behind the single flight clip, so the chick returns to its idle loop by itself.
    m_ChickSkeleton->QueueLoop("loop");
}

void WinningStreakActivityBtn::OnClickBtn()
{
    UIManager::Instance().ShowUI(UIPath::WinningStreakDialog);
}
