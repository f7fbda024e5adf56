#pragma once

#include "app/definitions/RewardInfo.h"

#include <span>

NAMED_ENUM(PassRewardState, Locked, Unlocked, Awarded);

// A name is its content: "Prop" and the counts of coins, hammers, bombs, undos and boosts, or "Random" and a number of
// draws.
NAMED_ENUM(PassRewardType, Prop_20_0_0_0_0, Prop_30_0_0_0_0, Prop_0_1_0_0_0, Prop_0_2_0_0_0, Prop_0_0_1_0_0,
           Prop_0_0_2_0_0, Prop_0_0_0_1_0, Prop_0_0_0_0_1, Prop_0_0_0_0_2, Prop_120_1_0_0_0, Prop_0_0_1_1_0,
           Prop_0_0_2_2_0, Prop_0_1_1_1_0, Prop_120_1_1_1_0, Prop_160_1_1_1_0, Prop_320_2_2_2_0, Random_2, Random_4);

// One row of the ten pass's track: what a pass level gives to everybody, and to owners of the pass.
struct TenPassInfo
{
    // The last row stands for the extra chests, which owners open at this level and each one up to the last.
    static constexpr int ExtraIndex = 30;
    static constexpr int LastExtraIndex = 34;
    static constexpr int FirstRowOfAllChests = 25;
    // What a random draw can give.
    static constexpr RewardType RandomPool[] = {RewardType::Undo, RewardType::Hammer, RewardType::Coin};

    int m_Index = 0;
    PassRewardType m_FreeType{};
    PassRewardType m_PurchaseType{};

    PassRewardType TypeOf(bool isPurchase) const { return isPurchase ? m_PurchaseType : m_FreeType; }

    static std::span<const TenPassInfo> GetPassInfoArray();
    // Null outside the table.
    static const TenPassInfo* GetPassInfo(int index);
    // A random type is drawn anew by every call.
    static std::vector<RewardInfo> GetRewardInfo(PassRewardType type);
    static bool IsRandom(PassRewardType type);
    // Whether the row is shown as a chest.
    static bool IsChest(int index);
};
