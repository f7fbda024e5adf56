/*
 * Words the preview of a pass reward: random types list what could be drawn, chests show their
 * props as ranges, and other rows give exact counts.
 */
#include "events/streak_pass_rush/rules/PassRewardMessage.h"

#include "engine/core/Format.h"

namespace
{
// A chest shows its props as a range around the count that it holds.
std::string CountText(const RewardInfo& reward, bool isChest)
{
    if (!isChest || reward.m_RewardType == RewardType::Coin)
        return Format("x{0}", reward.m_Count);
    // A count of 3 reads x2-4; a count of 1 reads x1-2, since the lower end stops at 1.
    return Format("x{0}-{1}", std::max(reward.m_Count - 1, 1), reward.m_Count + 1);
}
} // namespace

std::optional<PassRewardMessage> PassRewardMessage::GetRewardType(PassRewardType type, int index)
{
    if (EnumName(type).empty())
        return std::nullopt;

    // Handled before the table lookup, because GetRewardInfo() would make an actual draw and the
    // preview would show its outcome.
    if (TenPassInfo::IsRandom(type))
    {
        PassRewardMessage message{ChanceTitle, {}};
        for (const RewardType kind : TenPassInfo::RandomPool)
            message.m_List.push_back({kind, "?"});
        return message;
    }

    const bool isChest = TenPassInfo::IsChest(index);
    PassRewardMessage message{isChest ? ChanceTitle : ContainsTitle, {}};
    for (const RewardInfo& reward : TenPassInfo::GetRewardInfo(type))
        message.m_List.push_back({reward.m_RewardType, CountText(reward, isChest)});
    return message;
}
