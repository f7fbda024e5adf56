/*
 * Builds the weekly season that runs from Friday's midnight to Monday's, checks a stored one and
 * saves it.
 */
#include "events/streak_pass_rush/rules/TenRushData.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "events/common/EventTime.h"

#include <algorithm>

TenRushData TenRushData::OfWeek(DateTime now)
{
    // Seasons are numbered by the weeks since this Tuesday.
    const DateTime seasonStartTime(2022, 11, 22);
    const DateTime friday = EventTime::DayOfSameWeek(now, DayOfWeek::Friday);

    TenRushData season;
    season.startTime = friday.Ticks();
    season.endTime = friday.AddDays(SeasonDays).Ticks();
    // Wednesday 30 November 2022 is 8 days on, and 8 / 7 + 1 makes season 2.
    season.seasonNum = (now - seasonStartTime).Days() / EventTime::DaysInWeek + 1;
    return season;
}

bool TenRushData::IsSound() const
{
    // A season without players has no rivals to check, and its times are not looked at.
    if (playerList.empty())
        return true;
    const auto belongs = [this](const TenRushFakeGamer& player) {
        // A rival cannot have played up to a moment before the season began.
        return player.IsSound() && player.lastAddScoreTimePoint >= startTime;
    };
    return startTime > 0 && End() - Start() == TimeSpan::FromDays(SeasonDays) && playerList.size() <= MaxRivals &&
           std::ranges::all_of(playerList, belongs);
}

void TenRushData::UpdateSelf() const
{
    PlayerPrefsUtil::Set(GameDefine::TenRushData, *this);
}
