#pragma once

#include "app/definitions/RewardInfo.h"
#include "engine/core/DateTime.h"

NAMED_ENUM(TaskType, ActiveDay, Level, Grass, Elf, Ad);
// Whether the programme is for this player, who must have been a beginner when the record was made.
NAMED_ENUM(OpenType, None, Display, NotDisplay);

// One task of the newbie programme.
struct NewbieTask
{
    // Its place within its day.
    int m_Id = 0;
    TaskType m_Type = TaskType::ActiveDay;
    int m_Target = 0;
    int m_Rewardm_TaskPoints = 0;
    std::vector<RewardInfo> m_RewardList;
    bool m_IsClaimed = false;
    // What analytics has been told.
    bool m_ReportComplete = false;
    int m_LastReportProgress = 0;

    // Counted since the install, so a task can be complete as soon as its day opens.
    int GetProgress() const;
    bool IsComplete() const { return GetProgress() >= m_Target; }
    bool CanClaim() const { return !m_IsClaimed && IsComplete(); }

    JSON_MEMBERS(m_Id, m_Type, m_Target, m_Rewardm_TaskPoints, m_RewardList, m_IsClaimed, m_ReportComplete,
                 m_LastReportProgress)
};

// The tasks of one day's tab.
struct NewbieDayConfig
{
    // From 0.
    int m_Day = 0;
    std::vector<NewbieTask> m_TaskList;

    JSON_MEMBERS(m_Day, m_TaskList)
};

// A chest that task points open.
struct ProgressRewardData
{
    int m_Id = 0;
    int m_TaskPointsTarget = 0;
    bool m_IsClaimed = false;
    std::vector<RewardInfo> m_RewardList;

    JSON_MEMBERS(m_Id, m_TaskPointsTarget, m_IsClaimed, m_RewardList)
};

// The whole newbie programme as it is stored, its tables included.
struct NewbieSaveData
{
    OpenType m_OpenType = OpenType::None;
    // The dialog has been opened.
    bool m_ShowDialog = false;
    // The minimum date until the programme opens.
    DateTime m_StartDate;
    std::vector<NewbieDayConfig> m_DayConfigList;
    int m_LastSelectedDay = 0;
    int m_TaskPointsTotal = 0;
    std::vector<ProgressRewardData> progressRewardList;

    // With the default tasks and chests.
    static NewbieSaveData Create(OpenType openType);

    // The points that fill the chests' bar.
    int GetTotalTaskCoins() const;
    bool IsSound() const;
    // Stores it and makes it the manager's record.
    void Save() const;

    JSON_MEMBERS(m_OpenType, m_ShowDialog, m_StartDate, m_DayConfigList, m_LastSelectedDay, m_TaskPointsTotal,
                 progressRewardList)
};
