/*
 * Defines the reward ladder and hands out what its steps give. A step is identified by its id in
 * the week's record, in the leftovers list and in the ladder itself. ClaimRewards pays one step of
 * the stored week. When a week ends, SaveLastUnclaimedRewardsIds moves its unclaimed ids to the
 * leftovers, which ClaimLastUnclaimedRewards later pays as one sum. The two routes overlap while
 * the old week is still stored, so each one updates the other's list to avoid paying twice.
 */
#include "events/streak_pass_rush/rules/WinningStreakManager.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/storage/RewardUtils.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>

namespace
{
constexpr auto LeftoversKey = "LastUnclaimedRewardsIds";

// Each id must equal the row's position, because GetWinningStreakRewardData uses the id as an
// index. Ids are also stored as leftovers, so reordering the rows changes what a player is still
// owed.
std::vector<WinningStreakRewardData> BuildLadder()
{
    using enum PropType;
    const auto counts = WinningStreakRewardData::CrerateCount;
    const auto minutes = WinningStreakRewardData::CrerateTime;
    // Id, wins, and what the step gives.
    return {
        counts(0, 3, {Hammer}, {1}),
        counts(1, 3, {Boost}, {1}),
        counts(2, 4, {Bomb, Coin}, {1, 100}),
        minutes(3, 4, {Boost}, {30}),
        counts(4, 5, {Hammer, Rocket}, {1, 1}),
        counts(5, 5, {Boost, Coin}, {2, 100}),
        counts(6, 6, {Rocket, Bomb, Coin}, {1, 1, 200}),
        counts(7, 6, {Bomb, Boost, Hammer, Undo}, {1, 1, 1, 1}),
        minutes(8, 7, {Boost}, {60}),
        counts(9, 8, {Coin, Rocket, Hammer, Bomb, Boost}, {1000, 1, 1, 1, 1}),
    };
}

// RewardType has a member of the same name for every prop and every timed prop.
template <class Kind>
RewardType RewardTypeOf(Kind kind)
{
    return *ParseEnum<RewardType>(EnumName(kind));
}

void Grant(const std::vector<RewardInfo>& rewards, bool isUpdateNum)
{
    for (const RewardInfo& reward : rewards)
        RewardUtils::AddProps(reward.m_RewardType, reward.m_Count, ResourceType::Reward,
                              AnalyticPropCart::WinningStreak, isUpdateNum);
}

void RemoveLeftover(int id)
{
    std::vector<int> ids = PlayerPrefsUtil::GetIntList(LeftoversKey);
    // Only once: an earlier week may have left the same step.
    if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
    PlayerPrefsUtil::SetIntList(LeftoversKey, ids);
}
} // namespace

void WinningStreakManager::OnInit()
{
    m_RewardList = BuildLadder();
    m_RewardMaxIndex = static_cast<int>(m_RewardList.size());
}

const WinningStreakRewardData* WinningStreakManager::GetWinningStreakRewardData(int id) const
{
    // An id equal to the number of steps gives null, which is what a completed ladder's index
    // leads to.
    return id >= 0 && id < m_RewardMaxIndex ? &m_RewardList[id] : nullptr;
}

// Adds up the wins from the foot of the ladder: step 0 needs 3, step 1 needs 6, step 2 needs 10,
// and step 9 needs 51.
std::map<int, int> WinningStreakManager::CalculateNeedCount() const
{
    std::map<int, int> winsByStep;
    int wins = 0;
    for (const WinningStreakRewardData& row : m_RewardList)
        winsByStep[row.m_Id] = wins += row.m_NeedCount;
    return winsByStep;
}

// The index has to be valid both in the prop list and in the list of counts or minutes that runs
// parallel to it.
WinningStreakManager::Reward WinningStreakManager::GetRewardInfo(const WinningStreakRewardData& row, int index)
{
    if (row.m_LimitTime)
        return {.m_PropType = row.m_RewardType[index], .m_LimitTime = true, .m_Time = row.m_RewardLimitedTime[index]};
    return {.m_PropType = row.m_RewardType[index], .m_Count = row.m_RewardCount[index]};
}

std::vector<RewardInfo> WinningStreakManager::GetRewards(const WinningStreakRewardData& row)
{
    std::vector<RewardInfo> rewards;
    for (int i = 0; i < std::ssize(row.m_RewardType); ++i)
    {
        const Reward reward = GetRewardInfo(row, i);
        // For a timed prop the count holds minutes: step 3 becomes a BoostLimit of 30, whereas
        // step 1 is a Boost of 1.
        if (reward.m_LimitTime)
            rewards.push_back({RewardTypeOf(PropTypeToLimitPropType(reward.m_PropType)), reward.m_Time});
        else
            rewards.push_back({RewardTypeOf(reward.m_PropType), reward.m_Count});
    }
    return rewards;
}

LimitPropType WinningStreakManager::PropTypeToLimitPropType(PropType propType)
{
    switch (propType)
    {
    case PropType::Hammer: return LimitPropType::HammerLimit;
    case PropType::Bomb: return LimitPropType::BombLimit;
    case PropType::Undo: return LimitPropType::UndoLimit;
    case PropType::Rocket: return LimitPropType::RocketLimit;
    // Coin and any other prop without a case end up here too, so a new timed prop needs its own
    // case. The ladder's timed steps give just Boost.
    default: return LimitPropType::BoostLimit;
    }
}

void WinningStreakManager::ClaimRewards(int id)
{
    std::optional<WinningStreakData> data = GetWinningStreakData();
    // Covers steps not reached, already claimed or unknown. It also makes the accesses to data
    // below valid, since without a record the list is empty.
    if (std::ranges::count(GetUnclaimedRewardsId(data), id) > 0)
    {
        data->m_ClaimIdList.push_back(id);
        // The claim is stored before the reward is granted, so a repeated call finds the step
        // claimed and grants nothing.
        SaveWinningStreakData(data);
        // Once the week's rewards are set aside, this id is in the leftovers as well and would be
        // paid again from there.
        if (data->m_SetLastIds)
            RemoveLeftover(id);
        RewardProps(id);
        SaveWinningStreakUIData(data);
        Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_DreamUp_Dialog_Item_Claim, Strings::ToString(id));
    }
    // Sent even if nothing was claimed, so listeners can't take it as proof of a reward.
    EventManager::Instance().TriggerEvent(EventName::WinningStreakRewardClaim);
}

void WinningStreakManager::RewardProps(int id)
{
    if (const WinningStreakRewardData* row = GetWinningStreakRewardData(id))
        Grant(GetRewards(*row), true);
}

bool WinningStreakManager::IsClaimed(int id) const
{
    const std::optional<WinningStreakData> data = GetWinningStreakData();
    return data && data->IsClaimed(id);
}

std::vector<int> WinningStreakManager::GetUnclaimedRewardsId(const std::optional<WinningStreakData>& data) const
{
    std::vector<int> ids;
    for (const WinningStreakRewardData& row : m_RewardList)
    {
        // The index is the step being climbed, so the ids below it are reached: index 3 offers 0,
        // 1 and 2, less those claimed.
        if (data && row.m_Id < data->m_WinningStreakIndex && !data->IsClaimed(row.m_Id))
            ids.push_back(row.m_Id);
    }
    return ids;
}

// Changes the flag in the caller's copy only; the caller must save the record, or the next call
// will add the same ids again.
void WinningStreakManager::SaveLastUnclaimedRewardsIds(WinningStreakData& data)
{
    if (std::exchange(data.m_SetLastIds, true))
        return;
    // New ids go after the stored ones, so leftovers from earlier weeks survive and an id may
    // appear more than once.
    std::vector<int> ids = GetLastUnclaimedRewardsIds();
    std::ranges::copy(GetUnclaimedRewardsId(data), std::back_inserter(ids));
    PlayerPrefsUtil::SetIntList(LeftoversKey, ids);
}

std::vector<int> WinningStreakManager::GetLastUnclaimedRewardsIds() const
{
    return PlayerPrefsUtil::GetIntList(LeftoversKey);
}

std::string WinningStreakManager::GetLastUnclaimedRewardsIdsStr() const
{
    return Strings::Join(GetLastUnclaimedRewardsIds(), ",");
}

void WinningStreakManager::ClearLastUnclaimedRewardsIds()
{
    PlayerPrefsUtil::DeleteKey(LeftoversKey);
}

// Repeated ids count each time: leftovers 0, 0 and 4 give three Hammers and one Rocket. Timed
// props have types of their own, so minutes are never added to counts.
std::vector<RewardInfo> WinningStreakManager::SumLastUnclaimedRewards() const
{
    std::map<RewardType, int> sums;
    for (const int id : GetLastUnclaimedRewardsIds())
    {
        // Stored ids that the ladder doesn't have are skipped.
        if (const WinningStreakRewardData* row = GetWinningStreakRewardData(id))
        {
            for (const RewardInfo& reward : GetRewards(*row))
                sums[reward.m_RewardType] += reward.m_Count;
        }
    }

    std::vector<RewardInfo> rewards;
    rewards.reserve(sums.size());
    for (const auto& [type, count] : sums)
        rewards.push_back({type, count});
    return rewards;
}

void WinningStreakManager::ClaimLastUnclaimedRewards()
{
    // Has to come before the clearing, because the sum is read from the stored ids.
    Grant(SumLastUnclaimedRewards(), false);
    ClearLastUnclaimedRewardsIds();

    // The week that left them may still be stored, and must not offer them again.
    std::optional<WinningStreakData> data = GetWinningStreakData();
    // Without the flag, the stored week's rewards were not among the leftovers and must stay
    // claimable.
    if (!data || !data->m_SetLastIds)
        return;
    std::ranges::copy(GetUnclaimedRewardsId(data), std::back_inserter(data->m_ClaimIdList));
    SaveWinningStreakData(data);
}
