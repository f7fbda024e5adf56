/*
 * Supplies arguments for the shop, subscription, coin shop, free reward and sale offer dialogs.
 * Product data for an offer is looked up when its sample is built, not when the list is.
 */
#include "app/definitions/RewardInfo.h"
#include "app/definitions/UIPath.h"
#include "drive/DialogSamples.h"
#include "home/rules/IAPManager.h"

namespace
{
AnyList Offer(const char* id, const char* icon)
{
    OfferData offer;
    offer.id = id;
    offer.icon = icon;
    // The id must name a product the manager holds, since the result is dereferenced at once. The
    // same id goes into the offer, so the two arguments belong together.
    return {offer, *IAPManager::Instance().GetProductData(id)};
}

AnyList Gift(ShopFreeRewardType type, RewardType kind, int count)
{
    return {type, RewardInfo{kind, count}};
}

const DialogSamples Samples = {
    {UIPath::ShopPanel, [] { return AnyList{true}; }},
    {UIPath::SubscriptionPanel, [] { return AnyList{"ShopItem"}; }},
    {UIPath::CoinShopDialog, [] { return AnyList{PropType::Bomb}; }},
    {UIPath::CoinShopDialog, [] { return AnyList{PropType::Rocket}; }, "rocket"},
    {UIPath::ShopFreeRewardDialog, [] { return Gift(ShopFreeRewardType::Free, RewardType::Coin, 40); }},
    {UIPath::ShopFreeRewardDialog, [] { return Gift(ShopFreeRewardType::AD, RewardType::Rocket, 1); }, "video"},
    {UIPath::SaleOfferDialog, [] { return Offer("zq_offer_w2_8", "sale1"); }},
    {UIPath::SaleOfferDialog, [] { return Offer("zq_offer_w3_39", "sale2"); }, "sale2"},
    {UIPath::SaleOfferDialog, [] { return Offer("zq_offer_w1_22", "sale3"); }, "sale3"},
};
} // namespace
