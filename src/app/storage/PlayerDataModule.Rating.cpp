/*
 * Remembers how the rate dialog went and decides when it may come up again. SetAppRateData stores
 * progress, time and count together, and ShowNativeAppRate measures from them against the pause
 * listed for that count.
 */
#include "app/storage/PlayerDataModule.h"
#include "app/core/Utils.h"
#include "app/definitions/StorageKeys.h"
#include "app/storage/PlayerPrefsUtil.h"

namespace
{
// What must go by after the rate dialog has been closed for the given time.
struct RatingPause
{
    int m_TimesClosed;
    int m_Levels;
    int m_Seconds;
};

constexpr int SecondsPerDay = 86400;
constexpr RatingPause RatingPauses[] = {{1, 15, 3 * SecondsPerDay}, {2, 20, 7 * SecondsPerDay}};
} // namespace

bool PlayerDataModule::UserRatedApp() const
{
    return PlayerPrefsUtil::GetBool(GameDefine::AppRateStar);
}

void PlayerDataModule::SetUserRatedApp(bool hasRated)
{
    PlayerPrefsUtil::SetBool(GameDefine::AppRateStar, hasRated);
}

int PlayerDataModule::AppRateLevelProgress() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::AppRateLevelProgress);
}

int PlayerDataModule::AppRateTimeStamp() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::AppRateTimeStamp);
}

int PlayerDataModule::AppRateNum() const
{
    return PlayerPrefsUtil::GetInt(GameDefine::AppRateNum);
}

void PlayerDataModule::SetAppRateData(int levelProgress, int timeStamp, int num)
{
    PlayerPrefsUtil::SetInt(GameDefine::AppRateLevelProgress, levelProgress);
    PlayerPrefsUtil::SetInt(GameDefine::AppRateTimeStamp, timeStamp);
    PlayerPrefsUtil::SetInt(GameDefine::AppRateNum, num);
}

bool PlayerDataModule::ShowNativeAppRate() const
{
    // Widened before subtracting, so that two distant int values cannot overflow.
    const int64_t levels = int64_t{LevelProgress()} - AppRateLevelProgress();
    const int64_t seconds = int64_t{Utils::Timestamp()} - AppRateTimeStamp();
    for (const RatingPause& pause : RatingPauses)
    {
        // After one closing, 15 levels are enough, but exactly 3 * 86400 = 259200 seconds are not:
        // the time must be exceeded.
        if (pause.m_TimesClosed == AppRateNum())
            return levels >= pause.m_Levels && seconds > pause.m_Seconds;
    }
    // Counts without a row, such as 0 or 3, end here, so the dialog stops after the second pause.
    return false;
}
