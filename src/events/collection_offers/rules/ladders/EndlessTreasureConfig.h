#pragma once

#include "events/collection_offers/rules/ladders/TreasureRewardInfo.h"

// The steps of the endless treasure, the ladder of the odd weeks.
class EndlessTreasureConfig
{
public:
    static const TreasureTable& Table();

    static const std::vector<TreasureRewardInfo>& TreasureRewardInfoDatas() { return Table().Rows(); }
    static const TreasureRewardInfo& GetCurTreasureRewardInfo(int level) { return Table().RowOf(level); }
    static std::vector<const TreasureRewardInfo*> GetCurThreeTreasureRewardInfo(int level)
    {
        return Table().RowsFrom(level, 3);
    }
};
