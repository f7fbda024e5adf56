/*
 * Gathers the dialogs that are due into one queue and opens them one at a time. The order of the
 * checks is the order of display. ShowDialogList opens the front entry if nothing else is open,
 * and the DialogList event calls it again for the next one.
 */
#include "home/views/HomeController.h"

#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "events/collection_offers/rules/dizi/DiziManager.h"
#include "events/collection_offers/rules/newbie/NewbieManager.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "home/rules/RewardPropController.h"

#include <algorithm>

// The queue is not saved: what is left when the scene closes is found due again at the next visit.
void HomeController::FillDialogList()
{
    if (!WinningStreakManager::Instance().GetLastUnclaimedRewardsIds().empty())
        Enqueue(UIPath::WinningStreakRewardClaimDialog);

    if (RewardPropController::Instance().CanShowBoostReward())
        Enqueue(UIPath::FreeLimitedTimeBoostDialog);

    const PlayerDataModule& player = PlayerDataModule::Instance();
    if (!player.TenPassCurrentIsStart() && player.TenPassSeason() > 1)
        Enqueue(UIPath::TenPassStartDialog);

    DiziManager& dizi = DiziManager::Instance();
    // Both updates come before the checks, so that these read the state as of this visit.
    dizi.SettlementOnlineTime(false);
    dizi.CheckStartNewActivitie();
    if (dizi.ShowItemBtn() && dizi.CanFirstShowDiziDialog())
        Enqueue(UIPath::DiziDialog);

    NewbieManager& newbie = NewbieManager::Instance();
    newbie.CheckUpdate();
    if (newbie.ShowItemBtn() && !newbie.IsShowDialog())
        Enqueue(UIPath::NewbieDialog);
}

void HomeController::Enqueue(std::string_view path)
{
    // UpdateTenRush can ask for the same dialog several times in a visit; a path that is still
    // waiting is kept once.
    if (std::ranges::find(DialogList, path) == DialogList.end())
        DialogList.emplace_back(path);
}

void HomeController::ShowDialogList()
{
    if (DialogList.empty() || UIManager::Instance().IsOpenDailogOrPanel())
        return;
    // Taken out before the pop, which destroys the queue's own string.
    const std::string path = std::move(DialogList.front());
    DialogList.pop_front();
    UIManager::Instance().ShowUI(path);
}
