/*
 * Runs the beginner's programme from one record, m_Config, which is loaded or created at start-up.
 * CheckUpdate() stamps the start date, from which the end time and the open days follow; until
 * then the programme counts as over and stays hidden. Claiming a task adds points, and points open
 * chests. Each change is written back through the record's Save(), which also hands the record to
 * this manager. Progress itself is read live from each task, and the record keeps only what was
 * claimed and reported.
 */
#include "events/collection_offers/rules/newbie/NewbieManager.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/RemoteConfigDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/RewardUtils.h"
#include "events/common/EventTime.h"
#include "events/common/StoredRecord.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/core/FirebaseRemoteConfig.h"

#include <algorithm>

using Zorvane::AnalyticsManager;

namespace
{
// A player who has come this far when the record is made is no beginner.
constexpr int VeteranProgress = 5;

// Null if no item has that value.
template <class Items, class Member>
auto* FindBy(Items& items, Member member, int value)
{
    const auto found = std::ranges::find(items, value, member);
    return found != items.end() ? &*found : nullptr;
}

// Follows the constness of the record: a const one gives a pointer that cannot change the task.
// Task ids repeat from day to day, so both numbers are needed.
template <class Data>
auto* TaskOf(Data& data, int day, int taskId)
{
    auto* config = FindBy(data.m_DayConfigList, &NewbieDayConfig::m_Day, day);
    return config ? FindBy(config->m_TaskList, &NewbieTask::m_Id, taskId) : nullptr;
}

void Grant(const std::vector<RewardInfo>& rewards, std::string_view type, std::string_view place)
{
    for (const RewardInfo& reward : rewards)
        RewardUtils::AddProps(reward.m_RewardType, reward.m_Count, type, place);
}

// Whether there was anything to report.
bool ReportTask(int day, NewbieTask& task)
{
    // Capped at the target, so play beyond it sends nothing more. With a target of 50 and 30 last
    // reported, a progress of 70 is sent as 50, and later calls find no rise.
    const int progress = std::min(task.GetProgress(), task.m_Target);
    const bool hasRisen = progress > task.m_LastReportProgress;
    if (hasRisen)
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::BerginneChallenge_progress,
                                    {{"day", day}, {"task_id", task.m_Id}, {"number", progress}});
        task.m_LastReportProgress = progress;
    }

    // Kept apart from the rise in progress, so completion is sent once even if the final number
    // was reported earlier.
    const bool hasCompleted = task.IsComplete() && !task.m_ReportComplete;
    if (hasCompleted)
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::BerginneChallenge_TaskCompleted,
                                    {{"day", day}, {"task_id", task.m_Id}});
        task.m_ReportComplete = true;
    }
    return hasRisen || hasCompleted;
}
} // namespace

void NewbieManager::InitConfig()
{
    // A stored record wins over the check below, so a beginner who has since passed that level
    // keeps the programme.
    if (const std::optional<NewbieSaveData> stored = LoadStoredRecord<NewbieSaveData>(GameDefine::NewbieSaveData))
    {
        m_Config = *stored;
        return;
    }
    const bool isBeginner = PlayerDataModule::Instance().MaxProgress() < VeteranProgress;
    // Needs no assignment to m_Config, because Save() passes the new record to SetSaveData().
    // Players turned away get a record too, which keeps the decision for later sessions.
    NewbieSaveData::Create(isBeginner ? OpenType::Display : OpenType::NotDisplay).Save();
}

DateTime NewbieManager::GetNowTime() const
{
    return EventTime::BestKnownNow();
}

bool NewbieManager::IsUnlock() const
{
    // The remote switch counts as off when it has no value.
    return Zorvane::FirebaseRemoteConfig::GetBoolValue(RemoteConfigDefine::show_newbie, false) &&
           m_Config.m_OpenType == OpenType::Display && PlayerDataModule::Instance().MaxProgress() >= m_UnlockLevel;
}

void NewbieManager::CheckUpdate()
{
    // The smallest date stands for a week that has not begun. Without this test each call would
    // move the end time forward.
    if (!IsUnlock() || m_Config.m_StartDate != DateTime::MinValue())
        return;
    m_Config.m_StartDate = GetNowTime();
    m_Config.Save();
}

bool NewbieManager::InDuration() const
{
    return GetNowTime() <= EndTime();
}

bool NewbieManager::ShowItemBtn() const
{
    // Goes away early once every task and every chest has been claimed.
    return IsUnlock() && InDuration() && !(IsAllProgressClaimed() && IsAllTaskClaimed());
}

int NewbieManager::GetUnlockDay() const
{
    // Counts calendar days, not spans of 24 hours: a start on Monday at 23:50 gives 1 on Tuesday
    // at 00:10. The end is counted from the exact start time, so the result can reach 7, past the
    // last tab.
    return ShowItemBtn() ? (GetNowTime().Date() - m_Config.m_StartDate.Date()).Days() : -1;
}

std::string NewbieManager::GetTimeLeftString(bool& refresh, std::string_view appendHeader) const
{
    return EventTime::CountdownText(EndTime() - GetNowTime(), refresh, appendHeader);
}

const NewbieTask* NewbieManager::FindTask(int day, int taskId) const
{
    return TaskOf(m_Config, day, taskId);
}

std::vector<RewardInfo> NewbieManager::ClaimedTaskReward(int day, int taskId)
{
    NewbieTask* task = TaskOf(m_Config, day, taskId);
    // The exchange sets the flag and returns its old value, so a repeated claim ends here without
    // points or rewards.
    if (!task || std::exchange(task->m_IsClaimed, true))
        return {};

    // The flag and the points belong together and go into storage in the same save.
    m_Config.m_TaskPointsTotal = SaturatingAdd(m_Config.m_TaskPointsTotal, task->m_Rewardm_TaskPoints);
    m_Config.Save();
    Grant(task->m_RewardList, ResourceType::NewbieTask, AnalyticPropCart::NewbieTask);
    EventManager::Instance().TriggerEvent(EventName::UpdateNewbieProgress);
    EventManager::Instance().TriggerEvent(EventName::UpdateNewbieRedPoint);
    AnalyticsManager::SendEvent(AnalyticsEvents::BerginneChallenge_RewardTask, {{"day", day}, {"task_id", taskId}});
    return task->m_RewardList;
}

std::vector<RewardInfo> NewbieManager::ClaimedBoxReward(int id)
{
    ProgressRewardData* chest = FindBy(m_Config.progressRewardList, &ProgressRewardData::m_Id, id);
    if (!chest || std::exchange(chest->m_IsClaimed, true))
        return {};

    Grant(chest->m_RewardList, ResourceType::NewbieBox, AnalyticPropCart::NewbieBox);
    m_Config.Save();
    // No progress event is raised, as opening a chest leaves the points unchanged; only the red
    // point may differ.
    EventManager::Instance().TriggerEvent(EventName::UpdateNewbieRedPoint);
    AnalyticsManager::SendEvent(AnalyticsEvents::BerginneChallenge_RewardBox);
    return chest->m_RewardList;
}

bool NewbieManager::IsAllTaskClaimed() const
{
    // An empty list counts as fully claimed, here and for the chests.
    return std::ranges::all_of(m_Config.m_DayConfigList, [](const NewbieDayConfig& day) {
        return std::ranges::all_of(day.m_TaskList, &NewbieTask::m_IsClaimed);
    });
}

bool NewbieManager::IsAllProgressClaimed() const
{
    return std::ranges::all_of(m_Config.progressRewardList, &ProgressRewardData::m_IsClaimed);
}

bool NewbieManager::HasAllNoClaim() const
{
    const auto hasTask = [this](const NewbieDayConfig& day) { return HasNoClaim(day.m_Day); };
    const auto canOpen = [this](const ProgressRewardData& chest) {
        // Points are not spent on a chest, so one total can open several: 8 points are enough for
        // both the chest at 4 and the one at 8.
        return !chest.m_IsClaimed && chest.m_TaskPointsTarget <= m_Config.m_TaskPointsTotal;
    };
    return std::ranges::any_of(m_Config.m_DayConfigList, hasTask) ||
           std::ranges::any_of(m_Config.progressRewardList, canOpen);
}

bool NewbieManager::HasNoClaim(int day) const
{
    const NewbieDayConfig* config = FindBy(m_Config.m_DayConfigList, &NewbieDayConfig::m_Day, day);
    // While the programme is hidden the open day is -1, which shuts out every tab.
    return config && day <= GetUnlockDay() && std::ranges::any_of(config->m_TaskList, &NewbieTask::CanClaim);
}

std::string NewbieManager::GetDesStr(TaskType type, int target)
{
    switch (type)
    {
    case TaskType::ActiveDay: return Format("Cumulative login for {0} day", target);
    case TaskType::Level: return Format("Completed Level {0}", target);
    case TaskType::Grass: return Format("Accumulated elimination of {0} patches of grass", target);
    case TaskType::Elf: return Format("Accumulated capture of {0} elves", target);
    case TaskType::Ad: return Format("Watched {0} reward videos", target);
    }
    // Reached only by a value outside the enumeration, and shows the bare number.
    return Format("{0}", target);
}

void NewbieManager::ReportProgressEvent()
{
    // When nothing shows this is -1, so every day is skipped and no event goes out.
    const int lastOpenDay = GetUnlockDay();
    bool hasReported = false;
    for (NewbieDayConfig& day : m_Config.m_DayConfigList)
    {
        if (day.m_Day > lastOpenDay)
            continue;
        // The |= form calls ReportTask() for each task; a short-circuiting || would stop reporting
        // after the first change.
        for (NewbieTask& task : day.m_TaskList)
            hasReported |= ReportTask(day.m_Day, task);
    }
    // One save covers the whole pass, and a pass without news writes nothing. The saved marks keep
    // a restart from sending the same events again.
    if (hasReported)
        m_Config.Save();
}

void NewbieManager::SetShowDialog()
{
    m_Config.m_ShowDialog = true;
    m_Config.Save();
}

void NewbieManager::SetLastSelectedDay(int day)
{
    m_Config.m_LastSelectedDay = day;
    m_Config.Save();
}

bool NewbieManager::CanShowClaimBoxGuide() const
{
    // True until the guide has been shown. It has a key of its own outside the record, so a new
    // record does not bring the guide back.
    return PlayerPrefsUtil::GetBool(NewbieClaimBoxGuide, true);
}

void NewbieManager::SetShowedClaimBoxGuide()
{
    PlayerPrefsUtil::SetBool(NewbieClaimBoxGuide, false);
}
