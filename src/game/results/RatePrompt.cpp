#include "game/results/RatePrompt.h"

#include "app/core/GameManager.h"
#include "app/core/Utils.h"
#include "app/storage/PlayerDataModule.h"
#include "app/storage/PlayerPrefsUtil.h"

namespace
{
constexpr auto IsUserShowRate = "IsUserShowRate";

constexpr int FirstLevel = 5;
// A player who has been here for some days is asked again from the first of these; the second starts the slower
// schedule of PlayerDataModule::ShowNativeAppRate.
constexpr int RegularDays = 3;
constexpr int RegularProgress = 15;
constexpr int VeteranLevel = 25;
} // namespace

bool RatePrompt::TakeTurn()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    const int level = player.UnlockedLevelIndex();
    if (level < FirstLevel || player.UserRatedApp())
        return false;

    if (!PlayerPrefsUtil::GetBool(IsUserShowRate))
    {
        PlayerPrefsUtil::SetBool(IsUserShowRate, true);
        return true;
    }
    if (player.AppRateNum() > 0)
        return player.ShowNativeAppRate();

    const bool isRegular = GameManager::ActiveDay() >= RegularDays;
    if (isRegular && level >= VeteranLevel)
    {
        player.SetAppRateData(player.LevelProgress(), Utils::Timestamp(), 1);
        return true;
    }
    return level == FirstLevel || (isRegular && player.LevelProgress() >= RegularProgress);
}
