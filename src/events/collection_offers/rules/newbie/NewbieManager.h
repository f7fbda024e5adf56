#pragma once

#include "app/core/MonoSingleton.h"
#include "events/collection_offers/rules/newbie/NewbieSaveData.h"

// The newbie programme: a beginner's first week, with a tab of tasks for each of five days and chests for the points
// that they bring. It runs once.
class NewbieManager : public MonoSingleton<NewbieManager>
{
public:
    static constexpr int m_UnlockLevel = 4;
    static constexpr int m_DurationDays = 7;
    static constexpr auto NewbieClaimBoxGuide = "NewbieClaimBoxGuide";

    const NewbieSaveData& GetSaveData() const { return m_Config; }
    // In memory only.
    void SetSaveData(const NewbieSaveData& data) { m_Config = data; }

    // ---- The week

    DateTime GetNowTime() const;
    bool IsUnlock() const;
    // Starts the week, the first time that the programme is unlocked.
    void CheckUpdate();
    bool InDuration() const;
    bool ShowItemBtn() const;
    // The last open tab, from 0. Negative while the programme does not show, or the clock stands before its start.
    int GetUnlockDay() const;
    // `refresh` tells whether the text shows seconds.
    std::string GetTimeLeftString(bool& refresh, std::string_view appendHeader = {}) const;

    // ---- Tasks and chests

    // Null if there is none. They stay good, and show every claim, until another record is set.
    const NewbieTask* FindTask(int day, int taskId) const;
    // Each gives what it granted, which is nothing the second time.
    std::vector<RewardInfo> ClaimedTaskReward(int day, int taskId);
    std::vector<RewardInfo> ClaimedBoxReward(int id);
    bool IsAllTaskClaimed() const;
    bool IsAllProgressClaimed() const;
    // Whether anything at all, or a task of that day, can be claimed now.
    bool HasAllNoClaim() const;
    bool HasNoClaim(int day) const;
    static std::string GetDesStr(TaskType type, int target);
    // Tells analytics what has changed since the last call.
    void ReportProgressEvent();

    // ---- What the dialog remembers

    bool IsShowDialog() const { return m_Config.m_ShowDialog; }
    void SetShowDialog();
    void SetLastSelectedDay(int day);
    bool CanShowClaimBoxGuide() const;
    void SetShowedClaimBoxGuide();

protected:
    void OnInit() override { InitConfig(); }

private:
    void InitConfig();
    DateTime EndTime() const { return m_Config.m_StartDate.AddDays(m_DurationDays); }

    NewbieSaveData m_Config;
};
