/*
 * Holds the pass's reward table and turns a reward type into concrete rewards. The contents are
 * read from the enum member's name, so renaming a member changes what it pays. Fixed types list
 * their counts, while random ones are drawn from RandomPool.
 */
#include "events/streak_pass_rush/rules/TenPassInfo.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace
{
using enum PassRewardType;

constexpr int RowsPerChest = 5;
constexpr int CoinsOfFirstDraw = 100;

// clang-format off
constexpr TenPassInfo m_PassInfoArray[] = {
    //   for everybody     for owners
    { 0, Prop_0_1_0_0_0,   Prop_0_0_2_0_0},
    { 1, Prop_30_0_0_0_0,  Prop_0_2_0_0_0},
    { 2, Prop_0_0_0_1_0,   Prop_0_0_1_1_0},
    { 3, Prop_20_0_0_0_0,  Prop_120_1_0_0_0},
    { 4, Prop_0_0_1_0_0,   Prop_120_1_1_1_0},
    { 5, Prop_0_0_0_0_1,   Prop_0_0_2_0_0},
    { 6, Prop_30_0_0_0_0,  Prop_0_0_0_0_2},
    { 7, Prop_0_2_0_0_0,   Prop_0_0_2_2_0},
    { 8, Prop_20_0_0_0_0,  Prop_120_1_0_0_0},
    { 9, Prop_0_0_1_0_0,   Prop_120_1_1_1_0},
    {10, Prop_0_1_0_0_0,   Prop_0_0_2_0_0},
    {11, Prop_30_0_0_0_0,  Prop_0_2_0_0_0},
    {12, Prop_0_0_0_1_0,   Prop_0_0_1_1_0},
    {13, Prop_20_0_0_0_0,  Prop_120_1_0_0_0},
    {14, Prop_0_1_1_1_0,   Prop_320_2_2_2_0},
    {15, Prop_0_0_0_0_1,   Prop_0_0_2_0_0},
    {16, Prop_30_0_0_0_0,  Prop_0_0_0_0_2},
    {17, Prop_0_0_0_1_0,   Prop_0_0_1_1_0},
    {18, Prop_20_0_0_0_0,  Prop_120_1_0_0_0},
    {19, Prop_0_0_1_0_0,   Prop_120_1_1_1_0},
    {20, Prop_0_1_0_0_0,   Prop_0_0_2_0_0},
    {21, Prop_30_0_0_0_0,  Prop_0_2_0_0_0},
    {22, Prop_0_2_0_0_0,   Prop_0_0_2_2_0},
    {23, Prop_20_0_0_0_0,  Prop_120_1_0_0_0},
    {24, Prop_0_0_1_0_0,   Prop_120_1_1_1_0},
    {25, Prop_0_0_0_0_1,   Prop_0_0_2_0_0},
    {26, Prop_30_0_0_0_0,  Prop_0_0_0_0_2},
    {27, Prop_0_0_0_1_0,   Prop_0_0_1_1_0},
    {28, Prop_20_0_0_0_0,  Prop_120_1_0_0_0},
    {29, Prop_160_1_1_1_0, Prop_320_2_2_2_0},
    {30, Random_2,         Random_4},
};
// clang-format on
static_assert(std::size(m_PassInfoArray) == TenPassInfo::ExtraIndex + 1);

// The numbers that follow the first word of the type's name.
std::vector<int> NumbersOf(PassRewardType type)
{
    // Prop_120_1_0_0_0 gives {120, 1, 0, 0, 0} and Random_4 gives {4}. Zeros are kept, because
    // GetRewardInfo() takes a number's position as its kind.
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(EnumName(type), '_'))
    {
        if (const std::optional<int> number = Strings::ParseInt(part))
            numbers.push_back(*number);
    }
    return numbers;
}

// A kind drawn again gains one, even coins.
std::vector<RewardInfo> Draw(int draws)
{
    std::vector<RewardInfo> rewards;
    for (int i = 0; i < draws; ++i)
    {
        // Repeats are merged into one entry: drawing coin, hammer, coin and undo gives 101 coins,
        // one hammer and one undo.
        const RewardType kind = Random::Pick(TenPassInfo::RandomPool);
        const auto earlier = std::ranges::find(rewards, kind, &RewardInfo::m_RewardType);
        if (earlier != rewards.end())
            ++earlier->m_Count;
        else
            rewards.push_back({kind, kind == RewardType::Coin ? CoinsOfFirstDraw : 1});
    }
    return rewards;
}
} // namespace

std::span<const TenPassInfo> TenPassInfo::GetPassInfoArray()
{
    return m_PassInfoArray;
}

const TenPassInfo* TenPassInfo::GetPassInfo(int index)
{
    // The row for the extra chests is included, so 30 is valid and 31 gives null.
    return index >= 0 && index <= ExtraIndex ? &m_PassInfoArray[index] : nullptr;
}

std::vector<RewardInfo> TenPassInfo::GetRewardInfo(PassRewardType type)
{
    const std::vector<int> numbers = NumbersOf(type);
    // A random type's name has to hold a number, or front() would read an empty list.
    if (IsRandom(type))
        return Draw(numbers.front());

    std::vector<RewardInfo> rewards;
    for (int kind = 0; kind < std::ssize(numbers); ++kind)
    {
        // The position is cast to RewardType, so the order of counts in the names has to match
        // that enum. Prop_0_2_0_0_0 gives a single entry, two of kind 1.
        if (numbers[kind] > 0)
            rewards.push_back({static_cast<RewardType>(kind), numbers[kind]});
    }
    return rewards;
}

bool TenPassInfo::IsRandom(PassRewardType type)
{
    return EnumName(type).starts_with("Random");
}

bool TenPassInfo::IsChest(int index)
{
    // Below row 25 the last of every five rows is a chest: 4, 9, 14, 19 and 24.
    return index >= FirstRowOfAllChests || index % RowsPerChest == RowsPerChest - 1;
}
