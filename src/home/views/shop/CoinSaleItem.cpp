/*
 * Sells a fixed number of one prop for coins. Init sets what is sold, and ShowPrice colours the
 * price by whether the player can pay, again whenever coins arrive. That colour is only a hint:
 * Shop::BuyWithCoins checks the balance once more at the click and decides.
 */
#include "home/views/shop/CoinSaleItem.h"

#include "app/core/EventManager.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/definitions/GameColors.h"
#include "app/definitions/ResourceType.h"
#include "app/storage/PlayerDataModule.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/RewardIcons.h"
#include "app/ui/UIManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/Shop.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(CoinSaleItem);

namespace
{
constexpr Color TooDearColor = Color::FromRgb(0xFF0000);
} // namespace

void CoinSaleItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_PropImages, m_CountText, m_PriceText, m_BuyBtn);
}

void CoinSaleItem::OnCreate()
{
    // The outline must be read before the first ShowPrice, which may overwrite it with white.
    m_PriceOutline = m_PriceText->Effects().m_OutlineColor;
    m_BuyBtn->AddListener(this, [this] { Buy(); });
    // The dialog's video may bring the coins that were missing.
    EventManager::Instance().RegisterEvent(EventName::UI_EVENT_COIN_ANIMATION, this, &CoinSaleItem::ShowPrice);
}

void CoinSaleItem::Init(PropType type, int number)
{
    m_Type = type;
    m_Number = number;
    for (const Ref<Image>& image : m_PropImages)
        image->SetSprite(RewardIcons::Of(type));
    m_CountText->SetText(Format("+{0}", number));
    m_CountText->SetColor(GameDefine::GetPropColor(type));
    ShowPrice();
}

void CoinSaleItem::ShowPrice()
{
    // The price is for the whole pack: at 50 coins apiece, a pack of 5 would show 250.
    m_PriceText->SetNumber(m_Number * IAPManager::GetPropPrice(m_Type));
    const bool isAffordable = PlayerDataModule::Instance().CheckIsEnough(m_Type, m_Number);
    // Both colours are set on every call, because a price that was red has to turn back once the
    // coins suffice.
    m_PriceText->SetColor(isAffordable ? Colors::White : TooDearColor);
    m_PriceText->SetOutlineColor(isAffordable ? m_PriceOutline : Colors::White);
}

void CoinSaleItem::Buy()
{
    // True means that the coins are already taken and the prop added; false means that nothing
    // changed, and the player is sent to the shop panel instead.
    const bool isBought = Shop::BuyWithCoins(m_Type, m_Number, AnalyticPropCart::CoinShop, true);
    if (!isBought)
        UIManager::Instance().ShowUI(UIPath::ShopPanel, {true});
    // This dialog closes in either case, and the event then tells which of the two it was.
    UIManager::Instance().CloseUI(UIPath::CoinShopDialog);
    Zorvane::AnalyticsManager::SendEvent(
        isBought ? AnalyticsEvents::Coin_Shop_Buy : AnalyticsEvents::Coin_Shop_Not_Enough, EnumName(m_Type));
}
