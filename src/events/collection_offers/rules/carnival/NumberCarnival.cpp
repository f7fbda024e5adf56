/*
 * Moves the digits gathered in play into a running total and pays for the table levels that the
 * total passes. Nothing is held here between calls. A caller asks AmountToBank for the figure and
 * hands it to Bank, which checks again that there are digits to take before it pays.
 */
#include "events/collection_offers/rules/carnival/NumberCarnival.h"

#include "app/core/Utils.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameDefine.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "events/collection_offers/rules/carnival/NumberCarnivalConfig.h"
#include "sdk/core/AnalyticsManager.h"

namespace
{
constexpr int SecondsPerMinute = 60;

// Splits on the kind of reward: counted ones are added as they are, timed ones as a duration
// turned from minutes into seconds. A BombLimit of 30 becomes 30 * 60 = 1800, while a BoostLimit
// of 60 stays 60.
void Grant(const RewardInfo& reward)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    if (!reward.IsTimed())
    {
        player.AddProp(reward.RewardType2PropType(), reward.m_Count, ResourceType::Reward,
                       AnalyticPropCart::NumberCarnival);
        return;
    }

    const bool isDouble = reward.m_RewardType == RewardType::DoubleLimit;
    const LimitPropType kind = isDouble ? LimitPropType::DoubleLimit : reward.RewardType2LimitPropType();
    // Free boosters alone are granted in minutes.
    const int amount = reward.m_Count * (kind == LimitPropType::BoostLimit ? 1 : SecondsPerMinute);
    player.AddProp(kind, amount, ResourceType::Reward, AnalyticPropCart::NumberCarnival);
}

void Pay(const NumberCarnivalData& level)
{
    for (const RewardInfo& reward : level.RewardData.Rewards())
        Grant(reward);

    const PlayerDataModule& player = PlayerDataModule::Instance();
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::NumberCarnival_Reward_Level,
                                         {{"stage", player.CurrentStageIndex()},
                                          {"level", player.CurrentLevelIndex()},
                                          {"mode", player.CurrentGameMode()},
                                          {"rewardlevel", level.Level}});
}
} // namespace

int NumberCarnival::RemainingSeconds()
{
    const int start = PlayerDataModule::Instance().NumberCarnivalStartTimeStamp();
    return SaturatingSubtract(SaturatingAdd(start, GameDefine::NumberCarnivalTotalTime), Utils::Timestamp());
}

bool NumberCarnival::StartIfDue()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // The first call also stores the turned-on flag, so the order matters: asked second, it would
    // be skipped whenever no window is due.
    if (!player.IsNumberCarnivalUnLock() || !player.IsNewNumberCarnival())
        return false;
    player.StartNewNumberCarnival(Utils::Timestamp());
    player.SetNumberCarnivalTurnOnDialogFlag(false);
    return true;
}

int NumberCarnival::AmountToBank()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // A level above MaxLevel means that the total has passed the whole table. With 7 digits
    // pending the result is 7, or 14 under the buff.
    const int level = NumberCarnivalConfig::GetNumberCarnivalLevel(player.NumberCarnivalAmount());
    const int pending = player.NumberCarnivalArcadeAmount();
    if (!player.IsNumberCarnivalTurnOn() || pending <= 0 || level > NumberCarnivalConfig::MaxLevel)
        return 0;
    return player.IsDoubleBuff() ? SaturatingAdd(pending, pending) : pending;
}

void NumberCarnival::Bank(int amount)
{
    // The second test stops a repeated call: the first one has already set the pending digits to
    // zero.
    if (amount <= 0 || AmountToBank() == 0)
        return;

    PlayerDataModule& player = PlayerDataModule::Instance();
    // The passed levels are worked out from the old total, so this must come before the amount is
    // added.
    const auto passed = NumberCarnivalConfig::GetNumberCarnivalData(player.NumberCarnivalAmount(), amount);
    player.AddNumberCarnivalAmount(amount);
    player.ResetNumberCarnivalArcadeAmount();
    for (const NumberCarnivalData& level : passed)
        Pay(level);
}
