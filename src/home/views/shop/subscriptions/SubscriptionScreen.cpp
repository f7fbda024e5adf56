/*
 * Runs a subscription offer for the screens derived from it: they describe the offer, and Present
 * connects the buttons, fills in the price, hides the counter and reports the showing. Buying
 * hands over to the purchase manager and leaves the screen open; declining closes it.
 */
#include "home/views/shop/subscriptions/SubscriptionScreen.h"

#include "app/core/EventManager.h"
#include "app/definitions/InternationalizationDefine.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "sdk/core/AnalyticsManager.h"
#include "sdk/store/PurchaseManager.h"
#include "services/Browser.h"

using Zorvane::AnalyticsManager;

namespace
{
void OpenPage(std::string_view event, const std::string& address)
{
    AnalyticsManager::SendEvent(event);
    Provided<Browser>().Open(address);
}
} // namespace

void SubscriptionScreen::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_BuyBtn, m_PriceMessageText, m_PrivacyBtn, m_TermsBtn);
}

void SubscriptionScreen::Present(const Offer& offer)
{
    // The listeners hold copies of the offer, because the callers pass a temporary that is gone
    // once Present returns.
    m_BuyBtn->AddListener(this, [offer] {
        AnalyticsManager::SendEvent(offer.m_BuyEvent);
        IAPManager::Instance().InitiatePurchase(offer.m_SubscriptionID, offer.m_Place);
    });
    m_CloseBtn->AddListener(this, [this, offer] { Decline(offer.m_CloseEvent); });
    m_PrivacyBtn->OnClick(this, [offer] { OpenPage(offer.m_PrivacyEvent, InternationalizationDefine::PrivacyUrl()); });
    m_TermsBtn->OnClick(this, [offer] { OpenPage(offer.m_TermsEvent, InternationalizationDefine::TermsUrl()); });

    // The default price goes along for when the store has none to give.
    m_PriceMessageText->SetTerm(offer.m_PriceTerm, Zorvane::PurchaseManager::GetLocalizedPriceString(
                                                       offer.m_SubscriptionID, offer.m_DefaultPrice));
    EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, false);
    AnalyticsManager::SendEvent(offer.m_ShowEvent);
}

void SubscriptionScreen::Decline(std::string_view event)
{
    // Connected only on declining, and before closing so that it is in place in time. After a
    // purchase the thanks dialog sends this event instead.
    OnCloseOverEvent.Connect(this, [] { EventManager::Instance().TriggerEvent(EventName::UI_EVENT_SHOP_STATE, true); });
    CloseSelf();
    AnalyticsManager::SendEvent(event);
}
