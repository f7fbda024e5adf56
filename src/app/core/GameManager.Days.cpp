/*
 * Answers how long the game has been in use, from two stored times: the first opening and the
 * latest check. CheckCrossDay moves the latter on and does the daily resets, while the other
 * methods only read. Some of them measure elapsed time and others compare calendar dates, so their
 * answers can differ around midnight.
 */
#include "app/core/GameManager.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace
{
std::optional<DateTime> RecordedFirstOpen()
{
    // A missing or unreadable stamp gives no value, and each caller decides what that means.
    const std::optional<int64_t> stamp = Strings::ParseLong(PlayerPrefsUtil::GetString(GameDefine::AppFirstOpen));
    return stamp ? std::optional(DateTime::FromBinary(*stamp)) : std::nullopt;
}
} // namespace

void GameManager::CheckCrossDay()
{
    const DateTime now = Clock::Now();
    // Without a stored time this compares now with itself, so a first run is no new day. An
    // absence of five days still adds only one to the count.
    if (PlayerPrefsUtil::GetDateTime(GameDefine::LastGameTime, now).Date() != now.Date())
    {
        PlayerPrefsUtil::AddInt(GameDefine::TotalGameDay, 1);
        PlayerPrefsUtil::AddInt(GameDefine::AdProductShowIndex, 1);
        PlayerPrefsUtil::SetBool(GameDefine::QuickSaleState, false);
        PlayerPrefsUtil::DeleteKey(GameDefine::OfferIdToday);
    }
    PlayerPrefsUtil::SetDateTime(GameDefine::LastGameTime, now);
}

int GameManager::TotalGameDay()
{
    return PlayerPrefsUtil::GetInt(GameDefine::TotalGameDay);
}

int GameManager::ActiveDay()
{
    const std::optional<DateTime> firstOpen = RecordedFirstOpen();
    // Counts full 24-hour spans: opened at 23:00, the game is still on day 0 at 01:00. Without a
    // record the day is -1.
    const int day = firstOpen ? static_cast<int>(std::floor((Clock::Now() - *firstOpen).TotalDays())) : -1;
    Log::Info(Format("Day {0}", day));
    return day;
}

bool GameManager::InDay(int days)
{
    const std::optional<DateTime> firstOpen = RecordedFirstOpen();
    // Compares the unrounded time, so one day means less than 24 hours since the first opening;
    // without a record the answer is no.
    return firstOpen && (Clock::Now() - *firstOpen).TotalDays() < days;
}

bool GameManager::InHours(int hours)
{
    const std::optional<DateTime> firstOpen = RecordedFirstOpen();
    return firstOpen && (Clock::Now() - *firstOpen).TotalHours() < hours;
}

bool GameManager::IsFirstDayLogin()
{
    // Goes by the date, so it can turn false an hour after a late first opening. Without a record,
    // now stands in for the first opening and the answer is yes.
    return GetFirstOpenTime().Date() == Clock::Today();
}

DateTime GameManager::GetFirstOpenTime()
{
    return RecordedFirstOpen().value_or(Clock::Now());
}
