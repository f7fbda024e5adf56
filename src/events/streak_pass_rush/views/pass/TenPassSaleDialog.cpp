/*
 * Shows the pass's price and turns a tap on the buy button into a store purchase. Opening also
 * reports the place, records that the offer was shown and sends the title layer event with 1,
 * which is answered with 0 once the dialog has closed.
 */
#include "events/streak_pass_rush/views/pass/TenPassSaleDialog.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/store/PurchaseManager.h"

REGISTER_COMPONENT(TenPassSaleDialog);

namespace
{
constexpr double DefaultPrice = 5.99;
}

void TenPassSaleDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_BuyBtn, m_PriceText);
}

void TenPassSaleDialog::OnShow(const AnyList& parameters)
{
    // Kept in a member because Buy reports the same place later.
    m_Place = parameters[0].As<std::string>("Unknown");
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Show_TenPassSale_Panel, m_Place);
    PlayerDataModule::Instance().SetTenPassCurrentIsShowPass(true);
    m_PriceText->SetText(Zorvane::PurchaseManager::GetLocalizedPriceString(IAPManager::TenPassSaleID, DefaultPrice));

    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_BuyBtn->AddListener(this, [this] { Buy(); });
    EventManager::Instance().TriggerEvent(EventName::TENPASS_UPDATE_TITLE_LAYER, 1);
}

void TenPassSaleDialog::OnCloseOver()
{
    // Has to stay paired with the 1 sent by OnShow.
    EventManager::Instance().TriggerEvent(EventName::TENPASS_UPDATE_TITLE_LAYER, 0);
}

// The dialog stays until the store has granted the pass, and is then closed for it.
void TenPassSaleDialog::Buy()
{
    IAPManager::Instance().InitiatePurchase(IAPManager::TenPassSaleID, "TenPassDialog");
    // Counts the tap, not a sale: it is sent whether or not the purchase goes through.
    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Click_Shop_Purchase,
                                         {{"TenPassID", IAPManager::TenPassSaleID}, {"Place", m_Place}});
}
