/*
 * Fixes today's date once and measures the daily rewards in whole days from it. At start it renews
 * the boost gift and the sign-in run where they are due. SignIn then checks IsTodaySigned, picks
 * the day's list by the number of days done, stores the progress and hands each reward to
 * RewardProp, which works out the amount and adds it to the player's data.
 */
#include "home/rules/RewardPropController.h"

#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "home/rules/IAPManager.h"

#include <algorithm>

namespace
{
// For so many days the boost gift comes daily; from then on it only welcomes a player back.
constexpr int DailyBoostDays = 7;
constexpr TimeSpan BoostGiftTime = TimeSpan::FromMinutes(RewardPropController::Const::BoostGiftMinutes);
} // namespace

const std::vector<std::vector<RewardInfo>>& RewardPropController::Const::SignInRewardList()
{
    using enum RewardType;
    // There must be SignInDayCount lists, as GetSignInReward holds its index to 0 to 6 by that
    // constant and not by the size of this table.
    static const std::vector<std::vector<RewardInfo>> days = {
        {{Coin, 40}},
        {{Hammer, 1}},
        {{Coin, 50}},
        {{Undo, 1}},
        {{Boost, 1}},
        {{Bomb, 1}},
        {{Rocket, 1}, {Bomb, 1}, {Coin, 120}},
    };
    return days;
}

void RewardPropController::OnInit()
{
    // The date has to be set first, because the three steps below measure from it.
    m_NowDate = Clock::Today();
    InitDate();
    InitVideoProp();
    InitDailySignIn();
}

int RewardPropController::DaysSince(std::string_view dateKey) const
{
    // Dropping the time of day makes this count calendar days: an entry stored at 23:00 yesterday
    // is 1 day old. The result is negative for a stored date that lies ahead.
    return (m_NowDate - PlayerPrefsUtil::GetDateTime(dateKey).Date()).Days();
}

void RewardPropController::InitDate()
{
    if (!PlayerPrefsUtil::Exists(Const::FirstEnterDate))
        PlayerPrefsUtil::SetDateTime(Const::FirstEnterDate, m_NowDate);
    // It needs the last entry before this one.
    InitBoost();
    // The stored date only moves forward.
    if (DaysSince(Const::LastEnterDate) > 0)
        PlayerPrefsUtil::SetDateTime(Const::LastEnterDate, m_NowDate);
}

void RewardPropController::InitBoost()
{
    const int day = DaysSince(Const::FirstEnterDate);
    // On days 1 to 6 after the first entry, a gap of one day renews the gift. From day 7 it takes
    // two, so someone who enters daily no longer gets it, but someone who skips a day does.
    const int daysBetweenGifts = day < DailyBoostDays ? 1 : 2;
    if (day != 0 && DaysSince(Const::LastEnterDate) >= daysBetweenGifts)
        PlayerPrefsUtil::SetBool(Const::IsBoostRewarded, false);
}

bool RewardPropController::CanShowBoostReward() const
{
    // The day of the first entry has no gift, even though the flag is not yet set then.
    return PlayerDataModule::Instance().IsBoostUnlocked() && !IAPManager::Instance().IsADFreeSubscribed() &&
           DaysSince(Const::FirstEnterDate) != 0 && !PlayerPrefsUtil::GetBool(Const::IsBoostRewarded);
}

void RewardPropController::ShowBoostReward()
{
    PlayerPrefsUtil::SetBool(Const::IsBoostRewarded, true);
    PlayerDataModule::Instance().RewardBoostFreeTime(BoostGiftTime);
}

void RewardPropController::InitDailySignIn()
{
    const int days = DaysSince(Const::LastSignInDate);
    const bool isRunComplete = DailySignInDays() >= Const::SignInDayCount;
    // A last sign-in 2 days ago keeps the run going, and 3 days ago ends it. A full run is cleared
    // only on a later day, so that on the seventh day itself it still reads as signed.
    if (days > Const::SignInOverdueDays || (days > 0 && isRunComplete))
        PlayerPrefsUtil::SetInt(Const::DailySignInDays, 0);
}

int RewardPropController::DailySignInDays() const
{
    return PlayerPrefsUtil::GetInt(Const::DailySignInDays);
}

bool RewardPropController::IsTodaySigned() const
{
    // A last sign-in dated ahead of today also counts as signed.
    return DaysSince(Const::LastSignInDate) <= 0 || DailySignInDays() < 0 || DailySignInDays() >= Const::SignInDayCount;
}

const std::vector<RewardInfo>& RewardPropController::GetSignInReward(int dayIndex) const
{
    return Const::SignInRewardList()[std::clamp(dayIndex, 0, Const::SignInDayCount - 1)];
}

bool RewardPropController::SignIn(bool isVideo, bool isADFree)
{
    if (IsTodaySigned())
        return false;

    // The list must be picked before the count goes up: with 0 days done, index 0 is the first
    // day's.
    const std::vector<RewardInfo>& rewards = GetSignInReward(DailySignInDays());
    const bool isTenPass = PlayerDataModule::Instance().TenPassIsGetPass();
    PlayerPrefsUtil::AddInt(Const::DailySignInDays, 1);
    PlayerPrefsUtil::SetDateTime(Const::LastSignInDate, m_NowDate);
    for (const RewardInfo& reward : rewards)
        RewardProp(reward, isTenPass, isVideo, isADFree);
    return true;
}

void RewardPropController::RewardProp(const RewardInfo& reward, bool isTenPass, bool isVideo, bool isADFree)
{
    // The range test relies on the order of RewardType; types outside Coin to Rocket are ignored.
    if (reward.m_RewardType < RewardType::Coin || reward.m_RewardType > RewardType::Rocket)
        return;

    const bool isDoubled = isVideo || isADFree;
    // The pass and the video multiply, so 40 coins become 160 with both. A video and the ad-free
    // privilege together double only once, and the video is then named as the source.
    const int amount = reward.m_Count * (isTenPass ? 2 : 1) * (isDoubled ? 2 : 1);
    const char* type =
        isVideo ? ResourceType::Video : (isADFree ? ResourceType::ADFreePrivilege : ResourceType::Reward);
    const char* place = isDoubled ? AnalyticPropCart::DailyVideoReward : AnalyticPropCart::DailyReward;
    const PropType kind = reward.RewardType2PropType();
    // The coins are counted up as they fly in.
    PlayerDataModule::Instance().AddProp(kind, amount, type, place, kind != PropType::Coin);
}
