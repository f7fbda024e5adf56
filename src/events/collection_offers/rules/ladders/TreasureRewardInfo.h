#pragma once

#include "app/definitions/RewardInfo.h"

// One step of an offer ladder.
struct TreasureRewardInfo
{
    // Its row in the table, from 1.
    int TreasureLevel = 0;
    // The chest's picture, from 1; 0 without a chest.
    int TreasureIndex = 0;
    // Empty for a free step.
    std::string ProductID;
    // What is shown one by one, and what is in the chest. Either may be empty.
    std::vector<RewardInfo> NormalRewardList;
    std::vector<RewardInfo> TreasureRewardList;

    bool IsFree() const { return ProductID.empty(); }
    bool HasChest() const { return !TreasureRewardList.empty(); }
};

// For writing a table: what a step shows, then its chest's picture and contents.
namespace TreasureSteps
{
using Rewards = std::vector<RewardInfo>;

TreasureRewardInfo Free(Rewards shown, int chest = 0, Rewards inChest = {});
TreasureRewardInfo Paid(std::string_view productId, Rewards shown, int chest = 0, Rewards inChest = {});
} // namespace TreasureSteps

// The steps of a ladder. It has no end: after the last row, the last few repeat.
class TreasureTable
{
public:
    // Numbers the rows.
    TreasureTable(std::vector<TreasureRewardInfo> rows, int repeatingRows);

    const std::vector<TreasureRewardInfo>& Rows() const { return m_Rows; }
    // A level below 1 counts as 1.
    const TreasureRewardInfo& RowOf(int level) const;
    std::vector<const TreasureRewardInfo*> RowsFrom(int level, int count) const;

private:
    std::vector<TreasureRewardInfo> m_Rows;
    int m_RepeatingRows;
};
