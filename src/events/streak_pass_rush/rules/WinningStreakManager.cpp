/*
 * Runs the weekly winning streak: starting it, counting wins, taking them back after a loss and
 * closing the week. CheckActiivty ends an outdated week, sets its unclaimed rewards aside and
 * starts a new one if that is allowed. Wins, losses and revives go through EffectiveData, so they
 * count only in a running week. The week is not cached: methods load a copy from storage, change
 * it and save it, and an unsaved change is lost. A second record, for the UI, is written when a
 * week starts or a reward is claimed, so it can lag behind the first.
 */
#include "events/streak_pass_rush/rules/WinningStreakManager.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/time/TimeCenter.h"
#include "events/common/EventTime.h"
#include "events/common/StoredRecord.h"
#include "sdk/core/AnalyticsManager.h"

#include <cmath>

namespace
{
constexpr TimeSpan Duration = TimeSpan::FromDays(WinningStreakManager::ActivityContinuedDay);

// The ring is open at the bottom, so an empty one starts a little way round.
constexpr float RingStart = 0.1f;
constexpr float RingSpan = 0.8f;
} // namespace

DateTime WinningStreakManager::GetCurTime() const
{
    return EventTime::BestKnownNow();
}

DateTime WinningStreakManager::GetWeekTime() const
{
    return EventTime::DayOfSameWeek(GetCurTime(), m_StartWeek);
}

int WinningStreakManager::GetWeekNum(DayOfWeek day)
{
    return EventTime::WeekdayNumber(day);
}

// GetCurTime returns a time even before the server has answered, so starting a week needs this
// separate check.
bool WinningStreakManager::IsClockTrusted()
{
    return GameDefine::IsTestMode() || TimeCenter::Instance().IsServerDateTimeReady();
}

bool WinningStreakManager::IsUnlocked()
{
    return PlayerDataModule::Instance().LevelProgress() >= UnlockProgress;
}

bool WinningStreakManager::IsStartDay() const
{
    // Days are counted from the start day. A day before it gives a negative number, and the upper
    // limit is excluded.
    const int day = GetWeekNum(GetCurTime().DayOfWeek()) - GetWeekNum(m_StartWeek);
    return day >= 0 && day < ActivityContinuedDay;
}

bool WinningStreakManager::CanStartActivity() const
{
    return IsUnlocked() && IsClockTrusted() && IsStartDay();
}

void WinningStreakManager::StartActiivty()
{
    if (!CanStartActivity())
        return;
    WinningStreakData data;
    // The week's first midnight is stored rather than the current time, so someone who joins late
    // gets no extra days.
    data.m_StartTime = GetWeekTime();
    SaveWinningStreakData(data);
    SaveWinningStreakUIData(data);
}

void WinningStreakManager::CheckActiivty(bool checkResultAni)
{
    std::optional<WinningStreakData> data = GetWinningStreakData();
    if (data)
    {
        const TimeSpan elapsed = GetCurTime() - data->m_StartTime;
        // A start that is not in the past also ends the week, which covers a clock that was set
        // back. A finished ladder is closed here too.
        if (elapsed <= TimeSpan::Zero() || elapsed > Duration)
            data->m_State = WinningStreakState::TimeEnd;
    }

    if (!data || data->m_State == WinningStreakState::TimeEnd)
    {
        // Must run before the save, which stores the flag it sets, and before the start, which may
        // overwrite the record with a new week.
        if (data)
            SaveLastUnclaimedRewardsIds(*data);
        SaveWinningStreakData(data);
        // If no week may start yet, the ended one stays stored. Its flag keeps later checks from
        // setting the same rewards aside twice.
        StartActiivty();
    }

    if (checkResultAni)
        SetPlayResultChangeAniFinish();
}

// Tests the time as well as the state, because the state stays InProgress until the next
// CheckActiivty.
std::optional<WinningStreakData> WinningStreakManager::EffectiveData() const
{
    std::optional<WinningStreakData> data = GetWinningStreakData();
    if (!data || data->m_State != WinningStreakState::InProgress)
        return std::nullopt;
    const TimeSpan elapsed = GetCurTime() - data->m_StartTime;
    return elapsed > TimeSpan::Zero() && elapsed < Duration ? data : std::nullopt;
}

bool WinningStreakManager::CheckEffective() const
{
    return EffectiveData().has_value();
}

void WinningStreakManager::AddWinningStreakCount()
{
    std::optional<WinningStreakData> data = EffectiveData();
    const WinningStreakRewardData* row = data ? GetWinningStreakRewardData(data->m_WinningStreakIndex) : nullptr;
    // Outside a running week the win is dropped.
    if (!row)
        return;

    ++data->m_WinningStreakCount;
    ++data->m_AllWinningCount;
    // A win makes the last loss final: nothing is left for Revive to restore.
    data->m_LastTimeWinningStreakCount = 0;
    if (data->m_WinningStreakCount >= row->m_NeedCount)
        UnlockRewardItem(*data, *row);
    SaveWinningStreakData(data);
}

// Works on the caller's copy and leaves the saving to it.
void WinningStreakManager::UnlockRewardItem(WinningStreakData& data, const WinningStreakRewardData& row) const
{
    // The index moves first, so the event reports the number of steps reached: completing step 0
    // sends 1.
    ++data.m_WinningStreakIndex;
    data.m_WinningStreakCount -= row.m_NeedCount;
    if (data.m_WinningStreakIndex >= m_RewardMaxIndex)
    {
        // From here on EffectiveData returns nothing, so further wins, losses and revives have no
        // effect.
        data.m_State = WinningStreakState::Finish;
        data.m_CanPlayResultChangeAni = true;
    }
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::DreamUp_Unlock,
                                         {{"id", data.m_WinningStreakIndex}, {"time", GetTimeLeftDay()}});
}

void WinningStreakManager::WinningStreakFail()
{
    std::optional<WinningStreakData> data = EffectiveData();
    if (!data)
        return;
    // A loss costs just the wins towards the current step. With 8 wins in all, 2 of them towards
    // step 2, it leaves 0 and 6 and keeps 2 for a revive. A second loss straight after it
    // overwrites that 2 with 0.
    data->m_LastTimeWinningStreakCount = std::exchange(data->m_WinningStreakCount, 0);
    data->m_AllWinningCount -= data->m_LastTimeWinningStreakCount;
    SaveWinningStreakData(data);
}

void WinningStreakManager::Revive()
{
    std::optional<WinningStreakData> data = EffectiveData();
    // After a revive the two counts are equal, so a second one does nothing and can't add the wins
    // twice.
    if (!data || data->m_LastTimeWinningStreakCount <= data->m_WinningStreakCount)
        return;
    data->m_WinningStreakCount = data->m_LastTimeWinningStreakCount;
    // The full amount can be added, since a count below the kept one occurs just after a loss,
    // when it is 0.
    data->m_AllWinningCount += data->m_LastTimeWinningStreakCount;
    SaveWinningStreakData(data);
}

bool WinningStreakManager::CanShow() const
{
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    if (!data || data->m_State == WinningStreakState::TimeEnd)
        return false;
    // A finished ladder remains visible until the number of claimed steps equals the number of
    // steps.
    return data->m_State != WinningStreakState::Finish || std::ssize(data->m_ClaimIdList) != m_RewardMaxIndex;
}

bool WinningStreakManager::CanPlayResultChangeAni() const
{
    return CanShow() && !FirstShow() && (ActivityInProgressState() || IsLastAni());
}

bool WinningStreakManager::IsLastAni() const
{
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    return data && data->m_State == WinningStreakState::Finish && data->m_CanPlayResultChangeAni;
}

void WinningStreakManager::SetPlayResultChangeAniFinish()
{
    // This also guarantees a record for the access below.
    if (!IsLastAni())
        return;
    std::optional<WinningStreakData> data = GetWinningStreakData();
    data->m_CanPlayResultChangeAni = false;
    SaveWinningStreakData(data);
}

int WinningStreakManager::GetWinningStreakCount() const
{
    const std::optional<WinningStreakData> data = EffectiveData();
    return data ? data->m_WinningStreakCount : 0;
}

int WinningStreakManager::GetLastWinningStreakCount() const
{
    const std::optional<WinningStreakData> data = EffectiveData();
    return data ? data->m_LastTimeWinningStreakCount : 0;
}

// True as well after a loss on the first step, which brings the total back to 0.
bool WinningStreakManager::FirstShow() const
{
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    return data && data->m_AllWinningCount == 0;
}

bool WinningStreakManager::ActivityInProgressState() const
{
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    return data && data->m_State == WinningStreakState::InProgress;
}

// Zero or negative once the week is over; callers deal with that themselves.
TimeSpan WinningStreakManager::TimeLeft(const WinningStreakData& data) const
{
    return data.m_StartTime + Duration - GetCurTime();
}

std::string WinningStreakManager::GetTimeLeftString(bool& refresh) const
{
    // Set up front so that the early return leaves the caller a defined value.
    refresh = false;
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    if (!data || data->m_State == WinningStreakState::TimeEnd)
        return EventTime::FinishedText();
    return EventTime::CountdownText(TimeLeft(*data), refresh);
}

int WinningStreakManager::GetTimeLeftDay() const
{
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    // Whole days, rounded down: 3 days and 5 hours give 3. An overdue week gives 0.
    return data ? std::max(TimeLeft(*data).Days(), 0) : 0;
}

float WinningStreakManager::RingFill(int count, int need)
{
    // One win of 4 gives 0.25 * 0.8 + 0.1 = 0.3. A full count wraps to 0 and shows the empty ring
    // at 0.1. The need must not be 0, as the remainder would be undefined.
    const float fill = static_cast<float>(count % need) * RingSpan / static_cast<float>(need) + RingStart;
    return std::nearbyint(fill * 100) / 100;
}

std::optional<WinningStreakData> WinningStreakManager::GetWinningStreakData() const
{
    return LoadStoredRecord<WinningStreakData>(GameDefine::WinningStreakData);
}

std::optional<WinningStreakData> WinningStreakManager::GetWinningStreakUIData() const
{
    return LoadStoredRecord<WinningStreakData>(GameDefine::WinningStreakUIData);
}

void WinningStreakManager::SaveWinningStreakData(const std::optional<WinningStreakData>& data)
{
    // An empty value leaves the stored record alone. Deleting it takes ClearWinningStreakData.
    if (data)
        PlayerPrefsUtil::Set(GameDefine::WinningStreakData, *data);
}

void WinningStreakManager::SaveWinningStreakUIData(const std::optional<WinningStreakData>& data)
{
    if (data)
        PlayerPrefsUtil::Set(GameDefine::WinningStreakUIData, *data);
}

void WinningStreakManager::ClearWinningStreakData()
{
    PlayerPrefsUtil::DeleteKey(GameDefine::WinningStreakData);
}

void WinningStreakManager::ClearWinningStreakUIData()
{
    PlayerPrefsUtil::DeleteKey(GameDefine::WinningStreakUIData);
}
