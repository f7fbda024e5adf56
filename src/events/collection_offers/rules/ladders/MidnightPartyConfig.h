#pragma once

#include "events/collection_offers/rules/ladders/TreasureRewardInfo.h"

// The steps of the midnight party, the ladder of the even weeks.
class MidnightPartyConfig
{
public:
    static const TreasureTable& Table();

    static const std::vector<TreasureRewardInfo>& TreasureRewardInfoDatas() { return Table().Rows(); }
    static const TreasureRewardInfo& GetCurTreasureRewardInfo(int level) { return Table().RowOf(level); }
    static std::vector<const TreasureRewardInfo*> GetCurSixTreasureRewardInfo(int level)
    {
        return Table().RowsFrom(level, 6);
    }
};
