/*
 * Counts play time on open days and turns it into settled ladder steps. CheckStartNewActivitie
 * opens a day's activity; from then on SettlementOnlineTime adds the seconds since m_OnlineTime,
 * moves that mark to now and lets SettleSteps spend the total. WaitSettlement times the next step
 * and leads back to settlement. A pause banks what was played and drops the mark, and Resume sets
 * a new one. Settled and claimed levels are kept apart, as claims may lag behind.
 */
#include "events/collection_offers/rules/dizi/DiziManager.h"

#include "app/core/EventManager.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "engine/core/Clock.h"
#include "events/common/EventTime.h"
#include "events/common/StoredRecord.h"
#include "sdk/core/FirebaseRemoteConfig.h"

#include <algorithm>

namespace
{
constexpr auto FirstShowKey = "CanFirstShowDiziDialog";
constexpr int Minutes = 60;

// FindRewardData uses a level as an index, so the rows must start at 0 and leave no gap. The times
// add up: step 3 settles after 5 + 10 + 15 + 30 = 60 minutes of play.
std::vector<DiziRewardData> BuildLadder()
{
    using enum RewardType;
    // Level, play time, and what the step gives.
    return {
        {0, 5 * Minutes, Coin, 35},
        {1, 10 * Minutes, Coin, 70},
        {2, 15 * Minutes, HammerLimit, 15 * Minutes},
        {3, 30 * Minutes, {Coin, Coin, HammerLimit, BombLimit}, {50, 100, 15 * Minutes, 15 * Minutes}},
    };
}

void Raise(std::string_view eventName)
{
    EventManager::Instance().TriggerEvent(eventName);
}
} // namespace

void DiziManager::OnInit()
{
    m_OnlineRewardDatas = BuildLadder();
    // Without a stored record the player starts from a default one. No activity is opened here.
    m_CurOnlineSaveData = LoadStoredRecord<DiziSaveData>(GameDefine::DiziSaveData).value_or(DiziSaveData());
}

DateTime DiziManager::GetNowTime() const
{
    return Clock::Now();
}

std::string DiziManager::GetShowDiZiWeekConfig() const
{
    return Zorvane::FirebaseRemoteConfig::GetStringValue(RemoteConfigDefine::show_dizi_week, START_WEEK_DEFAULT);
}

// For "1_3_7" this gives 1, 3 and 0. Pieces that are not numbers are dropped, so a setting without
// any number leaves the event closed.
std::vector<int> DiziManager::GetStartWeekList() const
{
    std::vector<int> days;
    for (const std::string& piece : Strings::Split(GetShowDiZiWeekConfig(), '_'))
    {
        if (const std::optional<int> day = Strings::ParseInt(piece))
            days.push_back(*day == EventTime::DaysInWeek ? static_cast<int>(DayOfWeek::Sunday) : *day);
    }
    return days;
}

bool DiziManager::IsOpenWeek() const
{
    return std::ranges::count(GetStartWeekList(), static_cast<int>(GetNowTime().DayOfWeek())) > 0;
}

bool DiziManager::IsUnlock() const
{
    return IsOpenWeek() && PlayerDataModule::Instance().MaxProgress() >= UNLOCK_LEVEL;
}

DateTime DiziManager::GetEndTime() const
{
    // Midnight after the start, however late in the day the activity was opened.
    return m_CurOnlineSaveData.m_StartTime.Date().AddDays(1);
}

// Only the dates are compared. A finished activity keeps its start time, so it is not opened again
// on the same day, while a clock set to another day, even an earlier one, makes a new one due.
bool DiziManager::CanOpendActivitie() const
{
    return m_CurOnlineSaveData.m_StartTime.Date() != GetNowTime().Date();
}

bool DiziManager::CheckStartNewActivitie()
{
    if (IsUnlock())
    {
        // Asked before the activity opens, because its new start time would turn the answer to
        // false.
        const bool isDue = CanOpendActivitie();
        if (isDue)
            OpendNewActivitie();
        return isDue;
    }

    if (m_CurOnlineSaveData.m_State != ActivitieState::None)
    {
        DiziSaveData().SaveData();
        Raise(EventName::UpdateDiziBtnState);
    }
    return false;
}

void DiziManager::OpendNewActivitie()
{
    DiziSaveData today;
    today.m_State = ActivitieState::Ing;
    today.m_StartTime = GetNowTime();
    today.SaveData();

    // Without a mark the settlement below banks 0 seconds, sets the mark to now and starts the
    // timer, so time from before the opening is not counted.
    m_OnlineTime.reset();
    SettlementOnlineTime(false);
    Raise(EventName::UpdateDiziBtnState);
    Raise(EventName::UpdateOnlineRedPoint);
}

void DiziManager::FinishActivitie()
{
    // Leaving Ing also ends the timing, since CanTiming asks for that state.
    m_CurOnlineSaveData.m_State = ActivitieState::Finish;
    m_CurOnlineSaveData.SaveData();
}

const DiziRewardData* DiziManager::FindRewardData(int curId) const
{
    return curId >= 0 && curId < std::ssize(m_OnlineRewardDatas) ? &m_OnlineRewardDatas[curId] : nullptr;
}

const DiziRewardData* DiziManager::GetNextCanClaimRewardData() const
{
    return FindRewardData(m_CurOnlineSaveData.m_ClaimLevel + 1);
}

const DiziRewardData* DiziManager::GetNextAddRewardData() const
{
    return FindRewardData(m_CurOnlineSaveData.m_SettlementLevel + 1);
}

int DiziManager::SecondsSinceMark() const
{
    // Zero without a mark, and negative if the clock was set back after the mark was set; both
    // callers allow for that.
    return m_OnlineTime ? SaturatingCast<int>((Clock::UtcNow() - *m_OnlineTime).TotalSeconds()) : 0;
}

void DiziManager::SettlementOnlineTime(bool fromPause)
{
    if (!CanTiming())
        return;

    // A negative span banks nothing. The mark must move right after the addition, or the same
    // seconds would be banked again by the next call.
    m_CurOnlineSaveData.m_Online = SaturatingAdd(m_CurOnlineSaveData.m_Online, std::max(SecondsSinceMark(), 0));
    m_OnlineTime = Clock::UtcNow();
    const bool hasSettled = SettleSteps();
    m_CurOnlineSaveData.SaveData();
    // A paused game needs no timer, and Resume raises the events later.
    if (fromPause)
        return;

    if (hasSettled)
    {
        Raise(EventName::DiziSettlement);
        Raise(EventName::UpdateOnlineRedPoint);
    }
    WaitSettlement();
}

// With 1000 seconds banked and nothing settled, step 0 takes 300 and step 1 takes 600. The 100
// left do not cover the 900 of step 2, so they stay banked towards it. One call can thus settle
// several steps.
bool DiziManager::SettleSteps()
{
    DiziSaveData& data = m_CurOnlineSaveData;
    const int levelBefore = data.m_SettlementLevel;
    for (auto* step = GetNextAddRewardData(); step && step->m_Time <= data.m_Online; step = GetNextAddRewardData())
    {
        data.m_Online -= step->m_Time;
        data.m_SettlementLevel = step->m_Level;
    }
    return data.m_SettlementLevel > levelBefore;
}

void DiziManager::WaitSettlement()
{
    const DiziRewardData* step = GetNextAddRewardData();
    if (!CanTiming() || !step)
        return;

    const int elapsed = SecondsSinceMark();
    // With 100 seconds banked for a step of 900, and 200 more since the mark, 600 are missing.
    const int missing = SaturatingSubtract(step->m_Time - m_CurOnlineSaveData.m_Online, elapsed);
    // A clock that was set back is counted from where it stands now, and not waited for.
    if (missing <= 0 || elapsed < 0)
    {
        SettlementOnlineTime(false);
        return;
    }
    // Replaces an earlier timer, so that only one is pending. When it fires it runs this check
    // again instead of settling outright, so firing early merely waits again.
    StopWaitSettlement();
    m_WaitSettlementCor = Invoke(missing, [this] { WaitSettlement(); });
}

void DiziManager::StopWaitSettlement()
{
    m_WaitSettlementCor.Stop();
}

void DiziManager::OnPause(bool isPaused)
{
    if (isPaused)
    {
        StopWaitSettlement();
        // Settling needs the mark, so the mark may be cleared only afterwards.
        SettlementOnlineTime(true);
        // A video's reward is granted before the game resumes, and must not bank the time that the video took.
        m_OnlineTime.reset();
    }
    else
        Resume();
    EventManager::Instance().TriggerEvent(EventName::DiziPause, isPaused);
}

void DiziManager::Resume()
{
    // Opening an activity has already set the mark, started the timer and raised the two events,
    // so this branch is for a day on which nothing new was opened.
    if (!CheckStartNewActivitie())
    {
        m_OnlineTime = Clock::UtcNow();
        WaitSettlement();
        Raise(EventName::UpdateDiziBtnState);
        Raise(EventName::UpdateOnlineRedPoint);
    }
    Raise(EventName::DiziSettlement);
}

bool DiziManager::CanFirstShowDiziDialog() const
{
    // Counts as true until a value has been stored.
    return PlayerPrefsUtil::GetBool(FirstShowKey, true);
}

void DiziManager::SetCanFirstShowDiziDialog(bool canShow)
{
    PlayerPrefsUtil::SetBool(FirstShowKey, canShow);
}

bool DiziManager::CanShowClaimDialog() const
{
    const DiziSaveData& data = m_CurOnlineSaveData;
    // The last test is needed because an unclaimed ladder may have no settled step yet.
    return data.m_CanShowClaimDialog && data.m_ClaimLevel == DiziSaveData::NoLevel && data.HasClaimableStep();
}

void DiziManager::SetClaimDialogShow()
{
    m_CurOnlineSaveData.m_CanShowClaimDialog = false;
    m_CurOnlineSaveData.SaveData();
}
