/*
 * Turns a level's reward amounts into a list, a short caption and a bar fraction. Rewards builds
 * the list anew on each call, and both HasLimit and Label work from it.
 */
#include "events/collection_offers/rules/carnival/NumberCarnivalData.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int MinutesPerHour = 60;
}

std::vector<RewardInfo> CollectRewardData::Rewards() const
{
    // Label captions the first entry that is left, so this order decides: with Coin and Bomb both
    // set, the coins are shown.
    std::vector<RewardInfo> rewards = {
        {RewardType::Coin, Coin},
        {RewardType::Bomb, Bomb},
        {RewardType::Hammer, Hammer},
        {RewardType::Undo, Undo},
        {RewardType::Boost, Boost},
        {RewardType::Rocket, Rocket},
        {RewardType::BombLimit, BombLimit},
        {RewardType::HammerLimit, HammerLimit},
        {RewardType::UndoLimit, UndoLimit},
        {RewardType::DoubleLimit, DoubleLimit},
        {RewardType::BoostLimit, BoostLimit},
        {RewardType::RocketLimit, RocketLimit},
    };
    std::erase_if(rewards, [](const RewardInfo& reward) { return reward.m_Count <= 0; });
    return rewards;
}

bool CollectRewardData::HasLimit() const
{
    return std::ranges::any_of(Rewards(), &RewardInfo::IsTimed);
}

std::string CollectRewardData::Label(std::string_view plus) const
{
    const std::vector<RewardInfo> rewards = Rewards();
    if (Egg || rewards.empty())
        return {};

    const int amount = rewards.front().m_Count;
    if (!rewards.front().IsTimed())
        return Format("{0}{1}", plus, amount);
    // Hours are cut to whole ones: 90 minutes would read "1h".
    return amount < MinutesPerHour ? Format("{0}m", amount) : Format("{0}h", amount / MinutesPerHour);
}

float NumberCarnivalData::Fill(int amount) const
{
    // For 7 digits of 80 this is 8.75, rounded to 9, so 0.09. The factor 100.0 makes the product a
    // double, which keeps large amounts from overflowing an int.
    return static_cast<float>(std::nearbyint(100.0 * amount / Num)) / 100;
}
