/*
 * Builds the steps of a ladder and finds the step for any level, including levels beyond the
 * written rows.
 */
#include "events/collection_offers/rules/ladders/TreasureRewardInfo.h"

#include "engine/core/Saturate.h"

#include <algorithm>

TreasureRewardInfo TreasureSteps::Free(Rewards shown, int chest, Rewards inChest)
{
    // An empty product id is what marks a step as free.
    return Paid({}, std::move(shown), chest, std::move(inChest));
}

TreasureRewardInfo TreasureSteps::Paid(std::string_view productId, Rewards shown, int chest, Rewards inChest)
{
    return {.TreasureIndex = chest,
            .ProductID = std::string(productId),
            .NormalRewardList = std::move(shown),
            .TreasureRewardList = std::move(inChest)};
}

TreasureTable::TreasureTable(std::vector<TreasureRewardInfo> rows, int repeatingRows)
    : m_Rows(std::move(rows)), m_RepeatingRows(repeatingRows)
{
    int level = 0;
    for (TreasureRewardInfo& row : m_Rows)
        row.TreasureLevel = ++level;
}

const TreasureRewardInfo& TreasureTable::RowOf(int level) const
{
    const int index = std::max(level, 1) - 1;
    const int firstRepeating = static_cast<int>(m_Rows.size()) - m_RepeatingRows;
    // With 23 rows of which 6 repeat, the loop starts at index 17. Level 30 has index 29, and 17 +
    // 12 % 6 gives 17, which is row 18. The repeat count must lie between 1 and the number of
    // rows.
    return m_Rows[index < firstRepeating ? index : firstRepeating + (index - firstRepeating) % m_RepeatingRows];
}

std::vector<const TreasureRewardInfo*> TreasureTable::RowsFrom(int level, int count) const
{
    std::vector<const TreasureRewardInfo*> rows;
    rows.reserve(static_cast<size_t>(std::max(count, 0)));
    // The pointers lead into this table, so they last as long as it does. Levels stop at the
    // largest int instead of wrapping.
    for (int ahead = 0; ahead < count; ++ahead)
        rows.push_back(&RowOf(SaturatingAdd(level, ahead)));
    return rows;
}
