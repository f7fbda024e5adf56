#include "app/core/GameManager.h"

#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace
{
// The stamp counts UTC ticks; its top bits only mark it as standing for a local time.
constexpr int64_t StampTicksMask = (int64_t{1} << 62) - 1;

std::optional<DateTime> RecordedFirstOpen()
{
    const std::optional<int64_t> stamp = Strings::ParseLong(PlayerPrefsUtil::GetString(GameDefine::AppFirstOpen));
    return stamp ? std::optional(DateTime(*stamp & StampTicksMask).ToLocalTime()) : std::nullopt;
}
} // namespace

void GameManager::DelaySaveGame(float) {}

int GameManager::ActiveDay()
{
    const std::optional<DateTime> firstOpen = RecordedFirstOpen();
    const int day = firstOpen ? static_cast<int>(std::floor((Clock::Now() - *firstOpen).TotalDays())) : -1;
    Log::Info(Format("Day {0}", day));
    return day;
}

DateTime GameManager::GetFirstOpenTime()
{
    return RecordedFirstOpen().value_or(Clock::Now());
}
