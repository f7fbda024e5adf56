/*
 * Gathers the ways to pay in the shop: a store purchase, coins, or a video. It keeps no state of
 * its own; balances live in PlayerDataModule, and purchases and the ad-free subscription in
 * IAPManager. The countdown helpers turn an end date into whole seconds for the labels.
 */
#include "home/views/shop/Shop.h"

#include "app/core/EventManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/ResourceType.h"
#include "app/definitions/RewardInfo.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/RewardedVideo.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "events/common/EventTime.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/AnalyticsManager.h"

void Shop::Buy(const ProductData* product)
{
    if (!product)
        return;
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_Shop_Purchase);
    const GameScene scene = SceneController::Instance().CurrentScene();
    // The scene becomes part of the purchase's source, as in "FirstGame_Shop".
    IAPManager::Instance().InitiatePurchase(product->m_ID, Format("{0}_Shop", EnumName(scene)));
}

bool Shop::BuyWithCoins(PropType prop, int count, std::string_view place, bool isUpdateNum)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // The check comes before any change, so a refusal leaves coins and props as they were.
    if (!player.CheckIsEnough(prop, count))
        return false;
    player.UseProp(PropType::Coin, ResourceType::Spend, EnumName(prop), count * IAPManager::GetPropPrice(prop));
    player.AddProp(prop, count, ResourceType::Coin, place, isUpdateNum);
    return true;
}

void Shop::OfferVideoCoins(const Owner* owner, std::string_view placement)
{
    RewardedVideo::Offer(owner, placement, {{"Coin", VideoCoins}}, [] {
        // The coins are added before the event goes out, because listeners such as CoinSaleItem
        // check the balance again when it arrives.
        PlayerDataModule::Instance().AddProp(PropType::Coin, VideoCoins, ResourceType::Video,
                                             AnalyticPropCart::VideoReward, false);
        EventManager::Instance().TriggerEvent(EventName::UI_EVENT_COIN_ANIMATION);
    });
}

void Shop::EarnByVideo(const Owner* owner, std::string_view placement, const RewardInfo& reward, Action onEarned)
{
    // A subscriber skips the video, and onEarned runs before this call returns. The reward is not
    // added here, so onEarned has to see to it.
    if (IAPManager::Instance().IsADFreeSubscribed())
        onEarned();
    else
        RewardedVideo::Offer(owner, placement, {{EnumName(reward.m_RewardType), reward.m_Count}}, std::move(onEarned));
}

int64_t Shop::SecondsUntil(DateTime end)
{
    const TimeSpan left = end - Clock::Now();
    // Fractions are dropped, but the last one counts as 1: 2.9 seconds give 2 and 0.4 gives 1.
    // Zero therefore means that the end has really come.
    return left > TimeSpan::Zero() ? std::max<int64_t>(left.Ticks() / TimeSpan::TicksPerSecond, 1) : 0;
}

void Shop::CountDownToFinish(CountdownLabel& label, DateTime end)
{
    label.Run(
        &label, [end] { return SecondsUntil(end); },
        [](int64_t seconds) { return seconds > 0 ? CountdownLabel::DaysOrClock(seconds) : EventTime::FinishedText(); });
}
