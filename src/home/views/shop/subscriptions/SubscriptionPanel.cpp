/*
 * Fills in the offer for the subscription that frees revives and hands it to the shared
 * subscription screen, naming the place it was opened from.
 */
#include "home/views/shop/subscriptions/SubscriptionPanel.h"

#include "app/definitions/AnalyticsEvents.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "home/rules/IAPManager.h"

REGISTER_COMPONENT(SubscriptionPanel);

void SubscriptionPanel::OnShow(const AnyList& parameters)
{
    // The first parameter is read unchecked, so every opener must pass a text. The shop row passes
    // "ShopItem", which makes the place "Subscription_ShopItem".
    Present({
        .m_SubscriptionID = IAPManager::SubscriptionID,
        .m_Place = Format("Subscription_{0}", parameters[0].As<std::string>()),
        .m_PriceTerm = LanguageKey::subscription_message,
        .m_DefaultPrice = ListPrice,
        .m_ShowEvent = AnalyticsEvents::Show_Subscription_Panel,
        .m_BuyEvent = AnalyticsEvents::Click_Subscription_Panel_Buy,
        .m_CloseEvent = AnalyticsEvents::Click_Subscription_Panel_Close,
        .m_PrivacyEvent = AnalyticsEvents::Click_Subscription_Panel_Privacy,
        .m_TermsEvent = AnalyticsEvents::Click_Subscription_Panel_Terms,
    });
}
