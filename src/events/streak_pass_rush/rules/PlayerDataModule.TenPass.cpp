/*
 * Runs the ten pass seasons for the player data: exp becomes levels, and levels open rewards that
 * can be claimed once per slot and side. The end date and the two lists of claimed slots live in a
 * shared PassSeason and are written back on change, while level, exp, moon and flags are read from
 * storage when asked for. InitTenPass() has to run first, as it loads that shared state. An index
 * of 30 means the next unclaimed extra chest, so both the state and the claim resolve it to a
 * slot.
 */
#include "app/storage/PlayerDataModule.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "app/storage/RewardUtils.h"
#include "engine/core/Clock.h"
#include "events/streak_pass_rush/rules/TenPassInfo.h"
#include "sdk/core/AnalyticsManager.h"

#include <algorithm>

namespace
{
constexpr int SeasonDays = 14;
// Both sides of the ordinary rows, and the extra chests.
constexpr int RewardsPerSeason = TenPassInfo::ExtraIndex + TenPassInfo::LastExtraIndex + 1;

// What the pass holds in memory. Every change is stored at once.
struct PassSeason
{
    DateTime m_EndTime;
    std::vector<int> m_GetPassReward;
    std::vector<int> m_GetFreeReward;

    bool IsClaimed(int index, bool isPass) const
    {
        return std::ranges::count(isPass ? m_GetPassReward : m_GetFreeReward, index) > 0;
    }

    int NextExtraIndex() const
    {
        // With 30 and 31 claimed this gives 32; with all five claimed it gives 35, one past the
        // last, which GetTenPassState() reads as Awarded. Extra chests are recorded on the pass
        // side only, hence the fixed true.
        int index = TenPassInfo::ExtraIndex;
        while (index <= TenPassInfo::LastExtraIndex && IsClaimed(index, true))
            ++index;
        return index;
    }

    int Resolve(int index) const { return index == TenPassInfo::ExtraIndex ? NextExtraIndex() : index; }

    void Load()
    {
        m_EndTime = PlayerPrefsUtil::GetDateTime(GameDefine::TenPassEndDate);
        m_GetPassReward = PlayerPrefsUtil::GetIntList(GameDefine::TenPassGetPassReward);
        m_GetFreeReward = PlayerPrefsUtil::GetIntList(GameDefine::TenPassGetFreeReward);
    }

    void Save() const
    {
        PlayerPrefsUtil::SetDateTime(GameDefine::TenPassEndDate, m_EndTime);
        PlayerPrefsUtil::SetIntList(GameDefine::TenPassGetPassReward, m_GetPassReward);
        PlayerPrefsUtil::SetIntList(GameDefine::TenPassGetFreeReward, m_GetFreeReward);
    }
};

PassSeason& Season()
{
    return Global<PassSeason>();
}

void StartSeason(int number)
{
    // The season ends at a midnight: one begun on the 1st runs through the 14th and is over on the
    // 15th.
    Season() = {Clock::Today().AddDays(SeasonDays), {}, {}};
    Season().Save();
    for (const char* key :
         {GameDefine::TenPassCurrentLevel, GameDefine::TenPassCurrentMoon, GameDefine::TenPassCurrentExp})
        PlayerPrefsUtil::SetInt(key, 0);
    for (const char* key :
         {GameDefine::TenPassIsGetPass, GameDefine::TenPassCurrentIsStart, GameDefine::TenPassCurrentIsShowPass})
        PlayerPrefsUtil::SetBool(key, false);
    PlayerPrefsUtil::SetInt(GameDefine::TenPassSeason, number);
}
} // namespace

void PlayerDataModule::InitTenPass()
{
    // The end date has to be in memory before UpdatePassTime() compares it; otherwise a running
    // season could be taken for ended and reset.
    Season().Load();
    UpdatePassTime();
}

void PlayerDataModule::UpdatePassTime(bool needClear, bool isCompleted)
{
    // A clear restarts the numbering at 1, while completion or the end date moves on from the
    // stored number.
    if (needClear || isCompleted || Clock::Today() >= TenPassEndTime())
        StartSeason(needClear ? 1 : SaturatingAdd(TenPassSeason(), 1));
    else if (TenPassIsGetPass() && !TenPassCurrentIsShowPass())
        SetTenPassCurrentIsShowPass(true);
}

int PlayerDataModule::TenPassSeason() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::TenPassSeason);
}

DateTime PlayerDataModule::TenPassEndTime() const
{
    return Season().m_EndTime;
}

int PlayerDataModule::TenPassCurrentLevel() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::TenPassCurrentLevel);
}

int PlayerDataModule::TenPassCurrentExp() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::TenPassCurrentExp);
}

void PlayerDataModule::AddTenPassExp(int exp)
{
    if (exp <= 0)
        return;
    // An expired season is replaced first, so that this exp counts toward the new one instead of
    // being wiped with the old.
    UpdatePassTime();
    if (PlayerPrefsUtil::AddInt(GameDefine::TenPassCurrentExp, exp) < GameDefine::TenPassLevelUpExp)
        return;

    const int level = PlayerPrefsUtil::AddInt(GameDefine::TenPassCurrentLevel, 1);
    SetUserLevel(SaturatingAdd(UserLevel(), 1));
    // Subtracting the price rather than storing 0 carries the surplus over to the next level.
    PlayerPrefsUtil::AddInt(GameDefine::TenPassCurrentExp, -GameDefine::TenPassLevelUpExp);
    Zorvane::AnalyticsManager::SendEvent(
        AnalyticsEvents::TenPass_Level_Up,
        {{"TenPassLevel", level}, {"TenPassRemainTime", (TenPassEndTime() - Clock::Now()).Days()}});
}

bool PlayerDataModule::ShowCurrentLevelMoon()
{
    // The moon trails the level by one step per call: at level 3 with moon 1, two calls return
    // true and the third false. It stops at 34 however high the level climbs.
    if (TenPassCurrentMoon() >= std::min(TenPassCurrentLevel(), TenPassInfo::LastExtraIndex))
        return false;
    PlayerPrefsUtil::AddInt(GameDefine::TenPassCurrentMoon, 1);
    return true;
}

int PlayerDataModule::TenPassCurrentMoon() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::TenPassCurrentMoon);
}

bool PlayerDataModule::TenPassIsGetPass() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TenPassIsGetPass);
}

void PlayerDataModule::SetTenPassGetPass()
{
    // A pass bought after the end date is for the new season; else the next score would take it away.
    UpdatePassTime();
    PlayerPrefsUtil::SetBool(GameDefine::TenPassIsGetPass, true);
    EventManager::Instance().TriggerEvent(EventName::TENPASS_REFRESH_PASSINFO);
}

bool PlayerDataModule::TenPassCurrentIsStart() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TenPassCurrentIsStart);
}

void PlayerDataModule::SetTenPassCurrentIsStart(bool isShown)
{
    PlayerPrefsUtil::SetBool(GameDefine::TenPassCurrentIsStart, isShown);
}

bool PlayerDataModule::TenPassCurrentIsShowPass() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::TenPassCurrentIsShowPass);
}

void PlayerDataModule::SetTenPassCurrentIsShowPass(bool isShown)
{
    PlayerPrefsUtil::SetBool(GameDefine::TenPassCurrentIsShowPass, isShown);
}

PassRewardState PlayerDataModule::GetTenPassState(int index, bool isPass) const
{
    const int slot = Season().Resolve(index);
    if (slot > TenPassInfo::LastExtraIndex)
        return PassRewardState::Awarded;
    if (slot < 0 || TenPassCurrentLevel() < slot)
        return PassRewardState::Locked;
    if (Season().IsClaimed(slot, isPass))
        return PassRewardState::Awarded;
    // The free side needs only the level; the other side also needs the pass.
    return !isPass || TenPassIsGetPass() ? PassRewardState::Unlocked : PassRewardState::Locked;
}

std::optional<std::vector<RewardInfo>> PlayerDataModule::ClaimTenPassReward(int index, bool isPass)
{
    if (GetTenPassState(index, isPass) != PassRewardState::Unlocked)
        return std::nullopt;
    // The extra chests have no free side.
    if (!isPass && index >= TenPassInfo::ExtraIndex)
        return std::vector<RewardInfo>();

    // Resolved before the claim is recorded, because afterwards index 30 would already mean the
    // next chest.
    const int slot = Season().Resolve(index);
    (isPass ? Season().m_GetPassReward : Season().m_GetFreeReward).push_back(slot);
    Season().Save();

    // Slots 31 to 34 have no row of their own and share that of 30, which also keeps the pointer
    // from being null.
    const TenPassInfo& row = *TenPassInfo::GetPassInfo(std::min(slot, TenPassInfo::ExtraIndex));
    // Taken once and reused, as a second call could draw other random rewards than those added and
    // returned.
    std::vector<RewardInfo> rewards = TenPassInfo::GetRewardInfo(row.TypeOf(isPass));
    for (const RewardInfo& reward : rewards)
        RewardUtils::AddProps(reward.m_RewardType, reward.m_Count, ResourceType::Reward, AnalyticPropCart::TenPass);
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::TenPass_GetReward,
                                         Format(isPass ? "Pass_{0}" : "Free_{0}", slot));
    return rewards;
}

int PlayerDataModule::GetPassExtraNum() const
{
    return Season().NextExtraIndex() - TenPassInfo::ExtraIndex;
}

int PlayerDataModule::GetPassRewardCount() const
{
    return static_cast<int>(Season().m_GetFreeReward.size() + Season().m_GetPassReward.size());
}

bool PlayerDataModule::NeedTurnOnNewTenPass() const
{
    // That is 65: 30 ordinary rows with two sides each, plus five extra chests.
    return GetPassRewardCount() == RewardsPerSeason;
}
