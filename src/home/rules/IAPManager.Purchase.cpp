/*
 * Starts purchases in the store and carries out those that complete. CompletePurchase records the
 * payment first, then removes the ads, grants the goods through PurchaseSuccess, raises the
 * general success event and reports the purchase for tracking. PurchaseSuccess looks the product
 * up in the catalogue, fills the player's counters, tells the listeners, swaps the sale screen for
 * a success dialog and schedules a save.
 */
#include "home/rules/IAPManager.h"
#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/definitions/EventName.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/UIManager.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "sdk/ads/AdManager.h"
#include "sdk/store/PurchaseManager.h"

#include <algorithm>

namespace
{
constexpr auto FailedTerm = "store_failed";
constexpr float SaveDelaySeconds = 1;

// Doubles as the list of what can be granted: a kind left out here would not reach the player even
// if the product contains it.
constexpr PropType GrantOrder[] = {PropType::Rocket, PropType::Boost,  PropType::Undo,
                                   PropType::Bomb,   PropType::Hammer, PropType::Coin};
// The screens that give way to the dialog that shows the goods.
constexpr std::string_view SaleScreens[] = {UIPath::ShopPanel, UIPath::SaleOfferDialog, UIPath::TenPassSaleDialog,
                                            UIPath::SubscriptionPanel, UIPath::ADFreePrivilegeDialog};

void Raise(std::string_view event)
{
    EventManager::Instance().TriggerEvent(event);
}

void RemoveAds()
{
    // The state is set before the event is raised, so listeners that read it find the ads already
    // off.
    Zorvane::AdManager::SetRemoveAdsState(true);
    Zorvane::AdManager::RemoveAds();
    Raise(EventName::IAP_EVENT_UPDATE_NO_ADS_STATE);
}

void GrantGoods(const ProductData& product)
{
    PlayerDataModule& player = PlayerDataModule::Instance();
    // Everywhere but on a ladder, the goods fly into the counters when the dialog closes.
    const bool isUpdateNum = product.m_SaleType == SaleType::EndlessOffer && player.EndlessTreasureUIShow();
    for (PropType kind : GrantOrder)
        player.AddProp(kind, product.Count(kind), ResourceType::IAP, AnalyticPropCart::IAP, isUpdateNum);
}

void Announce(std::string_view productId)
{
    if (productId == IAPManager::TenPassSaleID)
    {
        // The pass is set before its event, for the same reason as the ads.
        PlayerDataModule::Instance().SetTenPassGetPass();
        Raise(EventName::TENPASS_PURCHASE_SUCCESS);
    }
    else if (productId == IAPManager::BeginnerOfferID)
        Raise(EventName::IAP_EVENT_UPDATE_SALE_ENTRANCE);
    else if (productId == IAPManager::SubscriptionID || productId == IAPManager::ADFreeSubscriptionID)
        Raise(EventName::IAP_EVENT_SUBSCRIPTION);
}

void CloseSaleScreen()
{
    UIBase* screen = UIManager::Instance().GetLastOpenUI();
    // Looks only at the screen opened last. If that is not a sale screen, or nothing is open,
    // everything stays as it is.
    if (!screen || std::ranges::count(SaleScreens, screen->PanelPath()) == 0)
        return;
    screen->SetShowType(PanelShowType::None);
    screen->CloseSelf();
}

void ShowSuccessDialog(const ProductData& product)
{
    UIManager& dialogs = UIManager::Instance();
    // The order decides. The ten pass is known by its ID and gets its own dialog whatever its sale
    // type, while the subscriptions are reached only if they have no sale type.
    if (product.m_ID == IAPManager::TenPassSaleID)
        dialogs.ShowUI(UIPath::TenPassSuccessDialog);
    else if (product.m_SaleType != SaleType::None)
        dialogs.ShowUI(UIPath::BundlePurchaseSuccessDialog, {product});
    else if (product.m_ID == IAPManager::SubscriptionID)
        dialogs.ShowUI(UIPath::SubscriptionSuccessDialog);
    else if (product.m_ID == IAPManager::ADFreeSubscriptionID)
        dialogs.ShowUI(UIPath::ADFreePrivilegeSuccessDialog);
    else
        dialogs.ShowUI(UIPath::PurchaseSuccessDialog, {product});
}
} // namespace

void IAPManager::InitiatePurchase(std::string_view productId, std::string_view placement)
{
    // Runs when the store answers. A result that is neither completed nor failed passes without a
    // message.
    const auto onResult = [this](const StorePurchase& purchase) {
        if (purchase.m_Result == StorePurchase::Result::Completed)
            CompletePurchase(purchase);
        else if (purchase.m_Result == StorePurchase::Result::Failed)
            UIManager::Instance().ShowMessage(Localization::Translate(FailedTerm));
    };
    if (Zorvane::PurchaseManager::Purchase(productId, {this, onResult}))
        Log::Info(Format("InitiatePurchase: {0} from {1}", productId, placement));
}

// All in one frame, and so in one commit. The record comes first because the handlers of the events read it.
void IAPManager::CompletePurchase(const StorePurchase& purchase)
{
    // A transaction that was recorded before ends here, with no second grant, event or tracking.
    if (!RecordPurchase(purchase))
        return;
    // Applies to whatever was bought, not just to products that are about ads.
    RemoveAds();
    PurchaseSuccess(purchase.m_ProductId);
    EventManager::Instance().TriggerEvent(EventName::IAP_EVENT_PURCHASE_SUCCESS, purchase.m_ProductId);
    Zorvane::PurchaseManager::TrackPurchase(purchase);
}

void IAPManager::PurchaseSuccess(std::string_view productId)
{
    Log::Info(Format("PurchaseSuccess: {0}", productId));
    const ProductData* product = GetProductData(productId);
    if (!product)
    {
        Log::Error(Format("The catalogue has no product {0}, so nothing is granted", productId));
        return;
    }

    GrantGoods(*product);
    Announce(product->m_ID);
    // Has to come before the success dialog, which would otherwise be the screen opened last and
    // hide the sale screen from the check.
    CloseSaleScreen();
    ShowSuccessDialog(*product);
    GameManager::DelaySaveGame(SaveDelaySeconds);
}
