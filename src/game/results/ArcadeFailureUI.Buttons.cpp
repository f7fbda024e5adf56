/*
 * Answers the taps on the failure screen. Coins, a video and a subscription are three ways to the
 * same end, GameRevive, which restores the winning streak and closes the panel with a revive. The
 * close button depends on m_FailStatus: it first declines the revive, then accepts the losses if
 * there are any, and at last leaves the failed level. The buy button sells coins or a subscription
 * and does not revive by itself.
 */
#include "game/results/ArcadeFailureUI.h"

#include "app/core/GameManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/RewardedVideo.h"
#include "app/ui/UIManager.h"
#include "engine/core/Strings.h"
#include "events/streak_pass_rush/rules/WinningStreakManager.h"
#include "home/rules/IAPManager.h"
#include "home/rules/RewardPropController.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"

using Zorvane::AdManager;
using Zorvane::AnalyticsManager;

namespace
{
// What is paid or watched for here, as the reports call it.
constexpr auto RevivePlace = "Revive";

void SendWithCarnivalAmount(std::string_view eventName)
{
    AnalyticsManager::SendEvent(eventName, std::to_string(PlayerDataModule::Instance().NumberCarnivalArcadeAmount()));
}
} // namespace

void ArcadeFailureUI::OnClickReviveCoinBtn()
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // With too few coins the shop opens and the panel stays as it is, so the player can come back
    // and pay. At a price of 180, a stock of 179 leads to the shop and 180 is enough.
    if (player.CoinNum() < m_NeedCoin)
    {
        UIManager::Instance().ShowUI(UIPath::ShopPanel, {false});
        return;
    }
    SendWithMode(AnalyticsEvents::Click_Revive_Coin);
    player.UseProp(PropType::Coin, ResourceType::Spend, RevivePlace, m_NeedCoin);
    GameRevive(ReviveType::Coin);
}

void ArcadeFailureUI::OnClickReviveVideoBtn()
{
    // An ad-free subscriber is spared the video but still goes through ReviveByVideo, so this
    // revive is counted like a watched one.
    if (IAPManager::Instance().IsADFreeSubscribed())
    {
        ReviveByVideo(AnalyticsEvents::Click_Revive_Vide_ADFree);
        return;
    }

    RewardedVideo::Offer(this, AdPlacement::Reward::Revive, {{RevivePlace, 1}},
                         [this] { ReviveByVideo(AnalyticsEvents::Click_Revive_Video); });
}

void ArcadeFailureUI::OnClickReviveVipBtn()
{
    SendWithMode(AnalyticsEvents::Click_Revive_Vip);
    GameRevive(ReviveType::Vip);
}

void ArcadeFailureUI::OnClickRetryBtn()
{
    // False stands for a restart in place of a revive.
    ShowCloseAni(false);
}

void ArcadeFailureUI::OnClickCloseBtn()
{
    switch (m_FailStatus)
    {
    case FailStatus::CanRevive: DeclineRevive(); break;
    case FailStatus::NumberAndWinLose: AcceptLosses(); break;
    // Leaves the level just as the retry button does, but with an ad first.
    case FailStatus::Fail:
        SendWithMode(AnalyticsEvents::Click_Fail_Close);
        GameManager::ShowInterstitial(AdPlacement::Interstitital::Level_Fail);
        ShowCloseAni(false);
        break;
    }
}

void ArcadeFailureUI::OnClickBuyBtn()
{
    // There may be no product for this failure, and then there is nothing to buy.
    if (!m_ProductData)
        return;
    if (m_ProductData->m_Type == ProductType::Subscription)
    {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_Subscription_Revive_Buy);
        UIManager::Instance().ShowUI(UIPath::SubscriptionPanel, {RevivePlace});
        return;
    }
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Revive_Product);
    IAPManager::Instance().InitiatePurchase(m_ProductData->m_ID, RevivePlace);
}

void ArcadeFailureUI::DeclineRevive()
{
    const PlayerDataModule& player = PlayerDataModule::Instance();
    // Drops the handler of an offered video, so that a late reward cannot revive a player who has
    // just declined.
    AdManager::ClearRewardHandler();
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Revive_Close,
                                {{"CoinEnough", int{player.CoinNum() >= m_NeedCoin}},
                                 {"CanUseVideo", int{m_CanUseVideo}},
                                 {"IsVip", int{m_IsVip}},
                                 {"mode", player.CurrentGameMode()}});

    // A notice of losses makes sense only if something is at stake; with neither a carnival amount
    // nor a streak the failure follows at once.
    const bool hasNum = player.NumberCarnivalArcadeAmount() > 0;
    const bool hasWin = WinningStreakManager::Instance().GetLastWinningStreakCount() > 0;
    if (!hasNum && !hasWin)
    {
        ShowFailureUI();
        return;
    }
    // From here the next tap on close accepts the losses, while the revive buttons stay, because
    // UpdateContinueUI takes them away for Fail alone.
    m_FailStatus = FailStatus::NumberAndWinLose;
    ShowLostUI(hasNum, hasWin);
}

void ArcadeFailureUI::AcceptLosses()
{
    // Reported before the reset below, since the report reads the amount that is about to be
    // cleared.
    SendWithCarnivalAmount(AnalyticsEvents::Click_NumberCarnival_Fail_NumberLose_Btn);
    PlayerDataModule& player = PlayerDataModule::Instance();
    if (player.IsNumberCarnivalTurnOn())
        player.ResetNumberCarnivalArcadeAmount();
    ShowFailureUI();
}

void ArcadeFailureUI::ReviveByVideo(std::string_view eventName)
{
    SendWithMode(eventName);
    RewardPropController::Instance().UseVideoRevive();
    GameRevive(ReviveType::Ad);
}

void ArcadeFailureUI::GameRevive(ReviveType reviveType)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.AddReviveCount();
    AnalyticsManager::SendEvent(
        AnalyticsEvents::Arcade_Game_Revive,
        {{"level_times", player.GetLevelTimes()}, {"revive_type", Strings::ToLower(EnumName(reviveType))}});
    WinningStreakManager::Instance().Revive();
    player.RestoreWinningStreakCount();
    // However the revive was paid for, a video still pending must not grant a second one.
    AdManager::ClearRewardHandler();

    // The status still tells whether the player came back from the notice of losses, which is
    // reported on top of the revive itself.
    if (m_FailStatus == FailStatus::NumberAndWinLose)
        SendWithCarnivalAmount(AnalyticsEvents::Click_NumberCarnival_Fail_NumberRevive_Btn);
    ShowCloseAni(true);
}
