#pragma once

#include "app/localisation/LanguageKey.h"
#include "app/ui/UIBase.h"

class Button;
class ButtonTouchEffect;
class Text;

// A screen that sells a subscription. The coin counter is hidden from its opening until it is declined, or until the
// thanks for the purchase are closed.
class SubscriptionScreen : public UIBase
{
protected:
    struct Offer
    {
        const char* m_SubscriptionID;
        std::string m_Place;
        // Takes the price.
        LanguageKey m_PriceTerm;
        double m_DefaultPrice;

        const char* m_ShowEvent;
        const char* m_BuyEvent;
        const char* m_CloseEvent;
        const char* m_PrivacyEvent;
        const char* m_TermsEvent;
    };

    void Bind(Fields& fields) override;
    void Present(const Offer& offer);

private:
    void Decline(std::string_view event);

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<Text> m_PriceMessageText;
    Ref<Button> m_PrivacyBtn;
    Ref<Button> m_TermsBtn;
};
