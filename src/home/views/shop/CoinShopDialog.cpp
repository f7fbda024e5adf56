/*
 * Fills the sale items with packs of the prop named in the parameters, and offers a video for
 * coins beside them. Each CoinSaleItem prices and sells its own pack. Only the close button goes
 * through Decline, which hands the prop to RewardPropController after closing; a sale closes the
 * dialog without that.
 */
#include "home/views/shop/CoinShopDialog.h"

#include "app/core/GameManager.h"
#include "app/definitions/AdPlacement.h"
#include "app/definitions/AnalyticsEvents.h"
#include "app/localisation/LanguageController.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/RewardPropController.h"
#include "home/views/shop/CoinSaleItem.h"
#include "home/views/shop/Shop.h"
#include "sdk/ads/AdManager.h"
#include "sdk/core/AnalyticsManager.h"

REGISTER_COMPONENT(CoinShopDialog);

using Zorvane::AnalyticsManager;

namespace
{
constexpr PropType PropsWithPacks[] = {PropType::Hammer, PropType::Bomb, PropType::Undo, PropType::Rocket};
constexpr int PackSizes[] = {2, 5, 8};
} // namespace

void CoinShopDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_TitleText, m_SaleItems, m_VideoObj, m_VideoBtn, m_VideoCoinText);
}

void CoinShopDialog::OnCreate()
{
    m_CloseBtn->AddListener(this, [this] { Decline(); });
    m_VideoBtn->AddListener(this, [this] {
        AnalyticsManager::SendEvent(AnalyticsEvents::Click_CoinShop_FreeCoin);
        Shop::OfferVideoCoins(this, AdPlacement::Reward::CoinShop);
    });
    m_VideoObj->SetActive(!GameManager::IsPC());
}

void CoinShopDialog::OnShow(const AnyList& parameters)
{
    // Coin is the fallback and has no packs, so falling back to it makes the next check close the
    // dialog.
    m_PropType = parameters[0].As<PropType>(PropType::Coin);
    if (std::ranges::count(PropsWithPacks, m_PropType) == 0)
        return CloseSelf();

    m_TitleText->Follow([prop = m_PropType] { return LanguageController::Instance().GetTranslatePropTitle(prop); });
    // The shorter list sets the limit: a layout with two items gets the packs of 2 and 5.
    for (size_t i = 0; i < std::min(m_SaleItems.size(), std::size(PackSizes)); ++i)
        m_SaleItems[i]->Init(m_PropType, PackSizes[i]);
    m_VideoCoinText->SetNumber(Shop::VideoCoins);
    AnalyticsManager::SendEvent(AnalyticsEvents::Coin_Shop_Enter, EnumName(m_PropType));
}

void CoinShopDialog::OnClose(Sequence)
{
    // A reward handler left over from the video offer must not outlast the dialog.
    Zorvane::AdManager::ClearRewardHandler();
}

void CoinShopDialog::Decline()
{
    // The follow-up is connected before closing starts, so it is in place when the close is over.
    OnCloseOverEvent.Connect(this, [this] { RewardPropController::Instance().TryShowCoinShopVideoProp(m_PropType); });
    CloseSelf();
}
