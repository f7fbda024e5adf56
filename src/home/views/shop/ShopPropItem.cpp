/*
 * Sells a fixed number of one prop for coins. OnCreate writes the price and the count and wires
 * the buttons. Buy pays through Shop::BuyWithCoins and, if that succeeds, replaces the shop with
 * the dialog that shows the reward.
 */
#include "home/views/shop/ShopPropItem.h"

#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameColors.h"
#include "app/definitions/ResourceType.h"
#include "app/localisation/LanguageController.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/Shop.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(ShopPropItem);

void ShopPropItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropType, m_Num, m_CountText, m_PriceText, m_BuyBtn);
    BIND_OPTIONAL(fields, m_GuideBtn);
}

void ShopPropItem::OnCreate()
{
    m_BuyBtn->AddListener(this, [this] { Buy(); });
    // With a unit price of 100 and a count of 3 the label says 300. It is for show only:
    // BuyWithCoins gets the prop and the count, not this sum, so its price has to follow the same
    // rule.
    m_PriceText->SetNumber(IAPManager::GetPropPrice(m_PropType) * m_Num);
    // Other props show a coloured number and leave here, so the guide button is wired for boosts
    // alone.
    if (m_PropType != PropType::Boost)
    {
        m_CountText->SetNumber(m_Num);
        m_CountText->SetColor(GameDefine::GetPropsColorSale(m_PropType));
        return;
    }

    // The count is copied into the function, which therefore does not need this item later.
    m_CountText->Follow([num = m_Num] {
        return Format("+{0} {1}", num, LanguageController::Instance().GetTranslate(LanguageKey::booster_box));
    });
    if (m_GuideBtn)
        m_GuideBtn->AddListener(this, [] { UIManager::Instance().ShowUI(UIPath::BoostGuideDialog); });
}

void ShopPropItem::Buy()
{
    UIManager& dialogs = UIManager::Instance();
    // On failure no coins are gone, so the shop stays open and only the message appears.
    if (!Shop::BuyWithCoins(m_PropType, m_Num, AnalyticPropCart::Shop, false))
        return dialogs.ShowMessage(LanguageKey::not_enough_coins);

    Zorvane::AnalyticsManager::SendEvent(AnalyticsEvents::Shop_Buy_Prop, EnumName(m_PropType));
    // The item belongs to the shop being closed, and its members are read for the next dialog.
    // Closing must therefore not destroy it at once.
    dialogs.CloseUI(UIPath::ShopPanel);
    dialogs.ShowUI(UIPath::RewardPropDialog, {m_PropType, m_Num});
}
