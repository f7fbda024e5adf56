/*
 * Runs the two gifts of the shop, from showing whether they are ready to opening them. Opening
 * draws a reward and passes it to ShopFreeRewardDialog, which does the granting. The free gift
 * goes there directly, while the other one has to be earned through Shop::EarnByVideo first.
 */
#include "home/views/shop/ShopPanel.h"

#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/time/TimeCenter.h"
#include "app/ui/UIManager.h"
#include "home/rules/IAPManager.h"
#include "home/rules/ShopFreeRewardConfig.h"
#include "home/views/ShowProbabilityUI.h"
#include "home/views/shop/Shop.h"
#include "home/views/shop/ShopGiftItem.h"
#include "sdk/core/AnalyticsManager.h"

using Zorvane::AnalyticsManager;

namespace
{
// Shown for each prize as it stands. It is not worked out from the config, so a change to the
// prizes there needs a look here.
constexpr float VideoGiftPercent = 16.6f;
} // namespace

// The gifts wait for trusted time, since the device's clock could be turned forward for the next one.
void ShopPanel::InitGiftUI()
{
    const TimeCenter& time = TimeCenter::Instance();
    m_GiftArea->SetActive(time.IsServerDateTimeReady());
    if (!time.IsServerDateTimeReady())
        return;
    const DateTime now = time.GetServerNow();
    // Until this first Show an item reports that it is not ready, so OpenFreeGift and
    // OpenVideoGift do nothing.
    m_FreeGiftItem->Show(now);
    m_ADGiftItem->Show(now);
}

void ShopPanel::OpenFreeGift()
{
    if (!m_FreeGiftItem->IsReady())
        return;
    const RewardInfo reward = ShopFreeRewardConfig::Draw(ShopFreeRewardType::Free);
    UIManager::Instance().ShowUI(UIPath::ShopFreeRewardDialog, {ShopFreeRewardType::Free, reward});
    AnalyticsManager::SendEvent(AnalyticsEvents::Click_Shop_FreeGift);
}

void ShopPanel::OpenVideoGift()
{
    if (!m_ADGiftItem->IsReady())
        return;
    // Drawn before the video, so that the reward named to EarnByVideo is the one the dialog shows.
    // The callback holds a copy, because it can run after this method has returned.
    const RewardInfo reward = ShopFreeRewardConfig::Draw(ShopFreeRewardType::AD);
    Shop::EarnByVideo(this, AdPlacement::Reward::ShopStarGift, reward, [reward] {
        UIManager::Instance().ShowUI(UIPath::ShopFreeRewardDialog, {ShopFreeRewardType::AD, reward});
    });
    // Sent for the tap, whether or not the video is then watched to its end.
    if (!IAPManager::Instance().IsADFreeSubscribed())
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_Shop_StarGift);
}

void ShopPanel::ShowVideoGiftOdds()
{
    ShowProbabilityUI::Odds odds;
    for (const int id : ShopFreeRewardConfig::ADRewardInfoDataIDS)
    {
        const RewardInfo reward = ShopFreeRewardConfig::GetRewardInfo(ShopFreeRewardType::AD, id);
        // Rows are keyed by prop, so two rewards of the same prop would share one row, with the
        // count of the later one.
        odds[reward.RewardType2PropType()] = {VideoGiftPercent, reward.m_Count};
    }
    UIManager::Instance().ShowUI(UIPath::ProbabilityDialog, {odds, m_ProbabilityAnchor->WorldPosition()});
}
