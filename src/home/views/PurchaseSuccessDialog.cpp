/*
 * Shows the section that matches the type of the bought product, and ends with the coin animation
 * if the product brought coins. OnShow keeps the product in m_ProductData because OnCloseOver gets
 * no parameters and still has to know what was bought. Both buttons do nothing but close.
 */
#include "home/views/PurchaseSuccessDialog.h"

#include "app/core/EventManager.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "home/views/ProductUI.h"

REGISTER_COMPONENT(PurchaseSuccessDialog);

namespace
{
// In world units.
constexpr Vec2 CoinsStart{0, 1};
} // namespace

void PurchaseSuccessDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_ProductUI, m_RemoveAdsObj, m_SubscriptionObj, m_CloseBtn, m_ClaimBtn);
}

void PurchaseSuccessDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_ClaimBtn->AddListener(this, [this] { CloseSelf(); });
}

void PurchaseSuccessDialog::OnShow(const AnyList& parameters)
{
    // Without its product it shows none of the goods, whatever the layout starts with.
    m_RemoveAdsObj->SetActive(false);
    m_SubscriptionObj->SetActive(false);
    m_ProductUI->SetActive(false);
    if (!parameters[0].Is<ProductData>())
        return;
    m_ProductData = parameters[0].As<ProductData>();

    const ProductType type = m_ProductData.m_Type;
    // A non-consumable that does not remove ads leaves all three sections hidden.
    m_RemoveAdsObj->SetActive(type == ProductType::NonConsumable && m_ProductData.m_IsRemoveAds);
    m_SubscriptionObj->SetActive(type == ProductType::Subscription);
    m_ProductUI->SetActive(type == ProductType::Consumable);
    if (type == ProductType::Consumable)
        m_ProductUI->ShowUI(m_ProductData);
}

void PurchaseSuccessDialog::OnCloseOver()
{
    // The type is tested as well as the count, so a subscription that carries coins starts no
    // animation here.
    if (m_ProductData.m_Type == ProductType::Consumable && m_ProductData.m_CoinNum > 0)
        EventManager::Instance().TriggerEvent(EventName::UI_EVENT_COIN_ANIMATION, CoinsStart);
}
