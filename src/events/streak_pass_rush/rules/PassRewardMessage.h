#pragma once

#include "events/streak_pass_rush/rules/TenPassInfo.h"

// What the preview of a ten pass reward says.
struct PassRewardMessage
{
    static constexpr auto ContainsTitle = "Contains";
    static constexpr auto ChanceTitle = "Chance to get";

    std::string m_Title;
    std::vector<RewardMessage> m_List;

    // Nothing for a value that is no member of PassRewardType.
    static std::optional<PassRewardMessage> GetRewardType(PassRewardType type, int index);
};
