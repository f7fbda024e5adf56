#pragma once

#include "app/ui/UIBase.h"
#include "home/rules/ProductData.h"

class ButtonTouchEffect;
class ProductUI;

// Thanks the player for a coin pack, the removal of ads or a subscription, which the shop has granted already.
// Parameters: the ProductData.
class PurchaseSuccessDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnCloseOver() override;

private:
    Ref<ProductUI> m_ProductUI;
    Ref<Node> m_RemoveAdsObj;
    Ref<Node> m_SubscriptionObj;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    ProductData m_ProductData;
};
