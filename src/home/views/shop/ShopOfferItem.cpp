/*
 * Fills the card of the current offer once, on the first frame. The offer gives the end time and
 * the look, and its product gives the name, contents, discount and price. If either is absent, the
 * card hides itself and adds no listeners.
 */
#include "home/views/shop/ShopOfferItem.h"

#include "app/core/SceneController.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/ButtonTouchEffect.h"
#include "app/ui/CountdownLabel.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/ProductCells.h"
#include "home/views/shop/Shop.h"

REGISTER_COMPONENT(ShopOfferItem);

namespace
{
constexpr float SpacingOfTwo = 80;
} // namespace

void ShopOfferItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_TimeText, m_DiscountText, m_NameText, m_PriceText, m_Cells, m_BuyBtn, m_BigBuyBtn);
    BIND(fields, m_BgImage, m_TitleImage, m_TypeImage, m_NameImage);
    BIND(fields, m_BgSprites, m_TitleSprites, m_TypeSprites, m_NameColors);
}

void ShopOfferItem::OnFirstFrame()
{
    const std::optional<OfferData> offer = IAPManager::Instance().CurrentOffer();
    const ProductData* product = offer ? IAPManager::Instance().GetProductData(offer->id) : nullptr;
    SetActive(product != nullptr);
    if (!product)
        return;

    // `offer` needs no check of its own here: a product was looked up only if there was an offer.
    Shop::CountDownToFinish(*m_TimeText, offer->endDate);
    ShowLook(offer->LookIndex());
    m_NameText->SetTerm(product->GetTitleKey());
    m_Cells->Show(*product);
    m_Cells->SpreadOverCard(SpacingOfTwo);
    m_DiscountText->SetText(Format("{0}%OFF", product->m_Rate));
    m_PriceText->SetText(product->LocalizedPrice());

    // The pointer is captured, not the product, so the store's product must outlive this card. The
    // scene is read at the tap and becomes part of the place, as in ArcadeGame_ShopOffer.
    const auto buy = [product] {
        const GameScene scene = SceneController::Instance().CurrentScene();
        IAPManager::Instance().InitiatePurchase(product->m_ID, Format("{0}_ShopOffer", EnumName(scene)));
    };
    m_BuyBtn->AddListener(this, buy);
    m_BigBuyBtn->OnClick(this, buy);
}

void ShopOfferItem::ShowLook(size_t look)
{
    // The shortest of the four lists sets the limit. With 3, 3, 2 and 3 entries, look 2 changes
    // nothing, so a card never mixes parts of two looks.
    if (look >= std::min({m_BgSprites.size(), m_TitleSprites.size(), m_TypeSprites.size(), m_NameColors.size()}))
        return;
    m_BgImage->SetSprite(m_BgSprites[look]);
    m_TitleImage->SetSprite(m_TitleSprites[look]);
    m_TypeImage->SetSprite(m_TypeSprites[look]);
    m_NameImage->SetColor(m_NameColors[look]);
}
