#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;

// Offers this season's pass. Its parameter names the place it was opened from, for the reports.
class TenPassSaleDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;
    void OnCloseOver() override;

private:
    void Buy();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<Text> m_PriceText;
    std::string m_Place;
};
