#pragma once

#include "app/core/MonoSingleton.h"
#include "app/definitions/RewardInfo.h"
#include "events/collection_offers/rules/dizi/DiziRewardData.h"
#include "events/collection_offers/rules/dizi/DiziSaveData.h"

// What a tap on the claim button leads to.
enum class DiziClaimStatus
{
    Ready,
    // The day has turned into one on which the event is closed.
    Ended,
    NothingToClaim,
    TooSoon,
};

// A claim from the tap to the end of its video.
struct DiziClaim
{
    RewardInfo m_Reward;
    int m_Level = 0;
    DateTime m_Day;
    DateTime m_ActivityStart;
};

// The Dizi event: on some days of the week, time spent in the game settles the steps of a short ladder, and each is
// claimed for a video. Every such day is a new activity, and time in the background does not count.
class DiziManager : public MonoSingleton<DiziManager>
{
public:
    static constexpr int UNLOCK_LEVEL = 6;
    // In seconds.
    static constexpr int CLAIM_INTERVAL = 60;
    static constexpr auto START_WEEK_DEFAULT = "0";

    DiziSaveData& GetSaveData() { return m_CurOnlineSaveData; }
    // In memory only.
    void SetCurOnlineSaveData(const DiziSaveData& data) { m_CurOnlineSaveData = data; }

    // ---- The day

    DateTime GetNowTime() const;
    // The open weekdays joined by "_"; Sunday is 0 or 7.
    std::string GetShowDiZiWeekConfig() const;
    std::vector<int> GetStartWeekList() const;
    bool IsOpenWeek() const;
    bool IsUnlock() const;
    bool InDuration() const { return m_CurOnlineSaveData.m_State == ActivitieState::Ing; }
    bool CanTiming() const { return InDuration(); }
    bool ShowItemBtn() const { return IsUnlock() && InDuration(); }
    DateTime GetEndTime() const;
    bool CanOpendActivitie() const;
    // Opens today's activity if it is due, and says so. On a closed day it clears the last one.
    bool CheckStartNewActivitie();
    void OpendNewActivitie();
    void FinishActivitie();

    // ---- The ladder. A step that does not exist is null.

    const std::vector<DiziRewardData>& GetOnlineRewardDataList() const { return m_OnlineRewardDatas; }
    const DiziRewardData* FindRewardData(int curId) const;
    // The step after the last one claimed, whether or not it is settled.
    const DiziRewardData* GetNextCanClaimRewardData() const;
    bool HasNextCanClaimRewardData() const { return GetNextCanClaimRewardData() != nullptr; }
    // The step that play time is being banked for.
    const DiziRewardData* GetNextAddRewardData() const;
    bool HasNextAddRewardData() const { return GetNextAddRewardData() != nullptr; }

    // ---- Play time

    // Banks the time played and settles the steps that it covers. With `fromPause` nobody is told and no timer is set.
    void SettlementOnlineTime(bool fromPause);
    // Sets the timer for the next step.
    void WaitSettlement();
    void StopWaitSettlement();

    // ---- Claims: check, begin, show the video unless the player is free of ads, and complete.

    DiziClaimStatus CheckClaim(bool isAdFree) const;
    // A random reward is drawn here. Without a claimable step it gives a claim that cannot be completed.
    DiziClaim BeginClaim() const;
    // Grants the reward and moves the ladder on. False, with nothing granted, if the day has changed meanwhile or the
    // step is not there to be claimed.
    bool CompleteClaim(const DiziClaim& claim);
    // Of the next step to claim; a count of 0 if there is none.
    RewardInfo GetReward() const;
    DateTime GetNextClaimTime() const;
    void SetNextOnlineActiviteLevel();

    // ---- Opening the dialog unasked

    // Until it has been opened once.
    bool CanFirstShowDiziDialog() const;
    void SetCanFirstShowDiziDialog(bool canShow);
    // Once a day, between the first settled step and its claim.
    bool CanShowClaimDialog() const;
    void SetClaimDialogShow();

protected:
    void OnInit() override;
    void OnPause(bool isPaused) override;

private:
    void Resume();
    int SecondsSinceMark() const;
    // Whether any step was settled.
    bool SettleSteps();
    void AdvanceLadder();

    // By level.
    std::vector<DiziRewardData> m_OnlineRewardDatas;
    DiziSaveData m_CurOnlineSaveData;
    // The moment up to which play has been banked. In UTC, so that a change to summer time is not an hour played.
    std::optional<DateTime> m_OnlineTime;
    JobHandle m_WaitSettlementCor;
};
