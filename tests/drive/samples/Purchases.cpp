/*
 * Builds made-up products and odds for the purchase success and probability dialogs. The helpers
 * fill in a few fields and leave the rest at their defaults; their parameters are what tells the
 * variants apart.
 */
#include "app/definitions/UIPath.h"
#include "drive/DialogSamples.h"
#include "home/rules/ProductData.h"
#include "home/views/ShowProbabilityUI.h"

namespace
{
AnyList Bundle(int props)
{
    ProductData bundle;
    bundle.m_SaleType = SaleType::Bundle;
    bundle.m_CoinNum = 4800;
    bundle.m_HammerNum = 5;
    // With props at 0 the bundle is down to its 4800 coins and 5 hammers.
    bundle.m_BombNum = bundle.m_UndoNum = bundle.m_BoostNum = bundle.m_RocketNum = props;
    return {bundle};
}

AnyList Plain(ProductType type)
{
    ProductData product;
    // The id is the same for all three types, so m_Type alone differs between these samples.
    product.m_ID = "zq_coin_20";
    product.m_Type = type;
    product.m_CoinNum = 5200;
    product.m_IsRemoveAds = true;
    return {product};
}

AnyList EvenOdds(Vec2 position)
{
    ShowProbabilityUI::Odds odds;
    // Goes through the enum itself, so a new PropType gets its odds without a change here.
    for (const PropType kind : EnumValues<PropType>())
        odds[kind] = {16.6f, 1};
    return {odds, position};
}

const DialogSamples Samples = {
    {UIPath::BundlePurchaseSuccessDialog, [] { return Bundle(3); }},
    {UIPath::BundlePurchaseSuccessDialog, [] { return Bundle(0); }, "small"},
    {UIPath::PurchaseSuccessDialog, [] { return Plain(ProductType::Consumable); }},
    {UIPath::PurchaseSuccessDialog, [] { return Plain(ProductType::NonConsumable); }, "no-ads"},
    {UIPath::PurchaseSuccessDialog, [] { return Plain(ProductType::Subscription); }, "subscription"},
    {UIPath::ProbabilityDialog, [] { return EvenOdds({}); }},
    {UIPath::ProbabilityDialog,
     [] {
         return EvenOdds({2, 4});
     },
     "corner"},
};
} // namespace
