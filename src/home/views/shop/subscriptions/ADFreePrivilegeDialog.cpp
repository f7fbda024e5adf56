/*
 * Fills in the offer for the ad-free subscription and hands it to the shared subscription screen,
 * which wires the buttons, shows the price and sends the events.
 */
#include "home/views/shop/subscriptions/ADFreePrivilegeDialog.h"

#include "app/definitions/AnalyticsEvents.h"
#include "engine/scene/Fields.h"
#include "home/rules/IAPManager.h"

REGISTER_COMPONENT(ADFreePrivilegeDialog);

void ADFreePrivilegeDialog::OnShow(const AnyList&)
{
    // The place is a fixed text here, since the dialog takes nothing from its parameters and can
    // be opened without them.
    Present({
        .m_SubscriptionID = IAPManager::ADFreeSubscriptionID,
        .m_Place = "Subscription_AD_Free",
        .m_PriceTerm = LanguageKey::ad_free_privilege_price,
        .m_DefaultPrice = 0,
        .m_ShowEvent = AnalyticsEvents::Show_ADFreePrivilege_Dialog,
        .m_BuyEvent = AnalyticsEvents::Click_ADFreePrivilege_Dialog_Buy,
        .m_CloseEvent = AnalyticsEvents::Click_ADFreePrivilege_Dialog_Close,
        .m_PrivacyEvent = AnalyticsEvents::Click_ADFreePrivilege_Dialog_Privacy,
        .m_TermsEvent = AnalyticsEvents::Click_ADFreePrivilege_Dialog_Terms,
    });
}
