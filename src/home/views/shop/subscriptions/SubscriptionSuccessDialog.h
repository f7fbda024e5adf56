#pragma once

#include "app/localisation/LanguageKey.h"
#include "app/ui/UIBase.h"

class Button;
class Text;

// Thanks the player for a subscription. A tap anywhere closes it and brings the coin counter back.
class SubscriptionSuccessDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;
    void OnShowOver() override;
    void OnCloseOver() override;

private:
    void Dismiss();

    Ref<Button> m_CloseBtn;
    Ref<Text> m_TapText;
    LanguageKey m_TapTerm = LanguageKey::tap_to_start;
    Tween m_TapSequence;
};
