#pragma once

#include "app/core/Singleton.h"
#include "events/streak_pass_rush/rules/WinningStreakData.h"
#include "events/streak_pass_rush/rules/WinningStreakRewardData.h"

#include <map>

// The winning streak: from Monday to Thursday every won level climbs a ladder of rewards, and a lost one falls back to
// the last step reached. It has no timer and holds nothing but the ladder; every call reads the stored activity.
class WinningStreakManager : public Singleton<WinningStreakManager>
{
public:
    static constexpr int ActivityContinuedDay = 4;
    static constexpr int UnlockProgress = 20;

    // One reward of a step. Of the count and the minutes, the one that does not apply is 0.
    struct Reward
    {
        PropType m_PropType = PropType::Coin;
        bool m_LimitTime = false;
        int m_Count = 0;
        int m_Time = 0;
    };

    // ---- The week

    DateTime GetCurTime() const;
    // The midnight that began this week's Monday.
    DateTime GetWeekTime() const;
    // Monday is 1 and Sunday 7.
    static int GetWeekNum(DayOfWeek day);
    bool CanStartActivity() const;
    void StartActiivty();
    // Ends an activity whose days are over, sets its unclaimed rewards aside and starts the next when it may. With
    // `checkResultAni` a completed ladder is no longer waiting to be shown.
    void CheckActiivty(bool checkResultAni);
    // Whether wins and losses count just now.
    bool CheckEffective() const;

    // ---- Levels

    void AddWinningStreakCount();
    // For a level that was lost or restarted.
    void WinningStreakFail();
    void Revive();

    // ---- The ladder and its rewards

    const std::vector<WinningStreakRewardData>& GetRewardList() const { return m_RewardList; }
    // Null for an id outside the ladder.
    const WinningStreakRewardData* GetWinningStreakRewardData(int id) const;
    // By id, the wins from the foot of the ladder.
    std::map<int, int> CalculateNeedCount() const;
    static Reward GetRewardInfo(const WinningStreakRewardData& row, int index);
    // A step's rewards as RewardUtils takes them.
    static std::vector<RewardInfo> GetRewards(const WinningStreakRewardData& row);
    static LimitPropType PropTypeToLimitPropType(PropType propType);

    // Pays a step that is reached and unclaimed. WinningStreakRewardClaim is raised in any case.
    void ClaimRewards(int id);
    void RewardProps(int id);
    bool IsClaimed(int id) const;
    std::vector<int> GetUnclaimedRewardsId(const std::optional<WinningStreakData>& data) const;

    // ---- Leftovers: steps reached but unclaimed when their week ended. Several weeks can leave the same id.

    void SaveLastUnclaimedRewardsIds(WinningStreakData& data);
    std::vector<int> GetLastUnclaimedRewardsIds() const;
    std::string GetLastUnclaimedRewardsIdsStr() const;
    void ClearLastUnclaimedRewardsIds();
    // One row for each kind.
    std::vector<RewardInfo> SumLastUnclaimedRewards() const;
    // Grants those sums and forgets the leftovers. The counters on screen are not told.
    void ClaimLastUnclaimedRewards();

    // ---- For the views

    bool CanShow() const;
    bool CanPlayResultChangeAni() const;
    // Whether the win to be shown is the one that completed the ladder.
    bool IsLastAni() const;
    void SetPlayResultChangeAniFinish();
    // The wins that a loss would take, and those that a revive would give back.
    int GetWinningStreakCount() const;
    int GetLastWinningStreakCount() const;
    bool FirstShow() const;
    bool ActivityInProgressState() const;
    // `refresh` tells whether the text shows seconds.
    std::string GetTimeLeftString(bool& refresh) const;
    int GetTimeLeftDay() const;
    // How much of the entry button's ring `count` wins of `need` fill.
    static float RingFill(int count, int need);

    // ---- Storage. The UI data is the activity as the dialog last showed it.

    std::optional<WinningStreakData> GetWinningStreakData() const;
    std::optional<WinningStreakData> GetWinningStreakUIData() const;
    void SaveWinningStreakData(const std::optional<WinningStreakData>& data);
    void SaveWinningStreakUIData(const std::optional<WinningStreakData>& data);
    void ClearWinningStreakData();
    void ClearWinningStreakUIData();

    // ---- For the debug dialog

    std::string GetTimeLeftStringTest() const;
    // Says in a toast whether an activity could start.
    void CanStartActivityDebug() const;
    // The offset is only kept and shown; the clock does not use it.
    void AddCurTimeDaysTest(int d);
    int GetCurTimeDaysTest() const;

protected:
    void OnInit() override;

private:
    static constexpr DayOfWeek m_StartWeek = DayOfWeek::Monday;

    static bool IsUnlocked();
    static bool IsClockTrusted();
    bool IsStartDay() const;
    TimeSpan TimeLeft(const WinningStreakData& data) const;
    // The activity, while CheckEffective() holds.
    std::optional<WinningStreakData> EffectiveData() const;
    void UnlockRewardItem(WinningStreakData& data, const WinningStreakRewardData& row) const;

    // By id.
    std::vector<WinningStreakRewardData> m_RewardList;
    int m_RewardMaxIndex = 0;
};
