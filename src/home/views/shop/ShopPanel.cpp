/*
 * Leads the shop from its opening to its end. OnShow lifts the scene's coin counter and notes the
 * layer it returns to, and OnFirstFrame wires the buttons and builds the gifts and products.
 * Closing undoes what opening changed: the reward handler is cleared, the banner comes back in the
 * arcade game, and OnDestroy sends the counter back.
 */
#include "home/views/shop/ShopPanel.h"

#include "app/core/EventManager.h"
#include "app/core/GameManager.h"
#include "app/core/SceneController.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/BundleItem.h"
#include "home/views/shop/ProductItem.h"
#include "home/views/shop/Shop.h"
#include "home/views/shop/ShopGiftItem.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ShopPanel);

void ShopPanel::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_BackBtn, m_RemoveAdsObj);
    BIND(fields, m_GiftArea, m_FreeGiftItem, m_ADGiftItem, m_FreeGiftBtn, m_ADGiftBtn);
    BIND(fields, m_ProbabilityBtn, m_ProbabilityAnchor);
    BIND(fields, m_TenPassObj, m_TenPassBuyBtn, m_TenPassBigBtn);
    BIND(fields, m_TenPassTimeText, m_TenPassSeasonText, m_TenPassPriceText);
    BIND(fields, m_BundlePrefab, m_SmallCoinPrefab, m_LargeCoinPrefab, m_LargeCoinSprites);
    BIND(fields, m_VideoObj, m_VideoBtn, m_VideoCoinText, m_MoreObj, m_MoreBtn);
}

void ShopPanel::OnShow(const AnyList& parameters)
{
    EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, CanvasLayer::UpDialog);
    // Without both parameters the counter goes back to CanvasLayer::UI, the default of the member.
    if (parameters.Holds<bool, CanvasLayer>())
        m_CloseCanvasLayer = parameters[1].As<CanvasLayer>();
    m_VideoCoinText->SetNumber(Shop::VideoCoins);
}

void ShopPanel::OnFirstFrame()
{
    // The listeners read their members at the tap, so they can be added before the gifts and
    // products are set up.
    ListenToButtons();
    m_TenPassObj->SetActive(!PlayerDataModule::Instance().TenPassIsGetPass());
    m_RemoveAdsObj->SetActive(!IAPManager::Instance().IsPurchaseUser());
    m_VideoObj->SetActive(!GameManager::IsPC());
    InitGiftUI();
    InitShopProductUI();
    GameManager::ShowBanner(false);
}

void ShopPanel::ListenToButtons()
{
    m_BackBtn->AddListener(this, [this] {
        Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_Shop_Close);
        CloseSelf();
    });
    m_FreeGiftBtn->AddListener(this, [this] { OpenFreeGift(); });
    m_ADGiftBtn->AddListener(this, [this] { OpenVideoGift(); });
    m_ProbabilityBtn->AddListener(this, [this] { ShowVideoGiftOdds(); });
    // m_TenPassProduct is set later, by ShowTenPass, and stays null if the store lists no pass.
    // Shop::Buy then does nothing.
    m_TenPassBuyBtn->AddListener(this, [this] { Shop::Buy(m_TenPassProduct); });
    m_TenPassBigBtn->OnClick(this, [this] { Shop::Buy(m_TenPassProduct); });
    m_VideoBtn->AddListener(this, [this] { Shop::OfferVideoCoins(this, AdPlacement::Reward::ShopGetProp); });
    m_MoreBtn->OnClick(this, [this] { ShowMore(); });
}

void ShopPanel::OnFocus(bool hasFocus)
{
    // Trusted time may have arrived since the last look, or a gift may have become ready. The
    // products are not built again here, because InitShopProductUI adds new cells on each call.
    if (hasFocus)
        InitGiftUI();
}

void ShopPanel::OnClose(Sequence)
{
    // The video calls of this panel name it as their owner, so no reward handler is kept once it
    // closes.
    Zorvane::AdManager::ClearRewardHandler();
}

void ShopPanel::OnCloseOver()
{
    // OnFirstFrame hid the banner in whatever scene the shop was opened. Only this scene gets it
    // back.
    if (SceneController::Instance().CurrentScene() == GameScene::ArcadeGame)
        GameManager::ShowBanner(true);
}

void ShopPanel::OnDestroy()
{
    // A shop that was opened while this one faded needs the counter where it is.
    if (!UIManager::CheckInstance() || !EventManager::CheckInstance())
        return;
    // Null or this very panel means that no other shop is open, so the counter can go back.
    const UIBase* open = UIManager::Instance().GetUI(UIPath::ShopPanel);
    if (!open || open == this)
        EventManager::Instance().TriggerEvent(EventName::UpdateStoreSort, m_CloseCanvasLayer);
}
