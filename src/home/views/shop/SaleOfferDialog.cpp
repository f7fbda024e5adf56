/*
 * Shows the offer it was opened with and starts its purchase. The OfferData picks the look, while
 * the ProductData gives the title, discount, price and contents. It does not ask for the current
 * offer again, so it stays on the same product even if the offer changes meanwhile.
 */
#include "home/views/shop/SaleOfferDialog.h"

#include "app/core/GameManager.h"
#include "app/localisation/LanguageKey.h"
#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "home/rules/IAPManager.h"
#include "home/views/shop/ProductCells.h"

REGISTER_COMPONENT(SaleOfferDialog);

namespace
{
constexpr float WidestSpacing = 180;
constexpr float MostPropCells = 5;
} // namespace

void SaleOfferDialog::Bind(Fields& fields)
{
    UIBase::Bind(fields);
    BIND(fields, m_CloseBtn, m_BuyBtn, m_TitleText, m_PriceText, m_DiscountRect, m_DiscountText, m_OfferImage, m_Cells);
    BIND(fields, m_OfferSprites, m_DiscountPositions);
}

void SaleOfferDialog::OnShow(const AnyList& parameters)
{
    // Both parameters are needed, in this order; otherwise the dialog closes before anything is
    // filled or wired.
    if (!parameters.Holds<OfferData, ProductData>())
        return CloseSelf();

    const ProductData product = parameters[1].As<ProductData>();
    m_TitleText->SetTerm(product.GetTitleKey());
    m_DiscountText->SetText(Format("{0}%OFF", product.m_Rate));
    m_PriceText->SetText(product.LocalizedPrice());
    ShowLook(parameters[0].As<OfferData>().LookIndex());
    ShowContents(product);

    m_CloseBtn->AddListener(this, [this] { CloseSelf(); });
    m_BuyBtn->AddListener(this, [id = product.m_ID] {
        // The game state is read at the click, not when the dialog opens.
        const bool isAfterWin = GameManager::CurrentGameState() == GameState::Complete;
        IAPManager::Instance().InitiatePurchase(id, isAfterWin ? "CompletedSaleOffer" : "SaleOffer");
    });
}

void SaleOfferDialog::ShowLook(size_t look)
{
    // A look needs both a sprite and a position. With three sprites and two positions, look 2
    // leaves the layout's own pair.
    if (look >= std::min(m_OfferSprites.size(), m_DiscountPositions.size()))
        return;
    m_OfferImage->SetSprite(m_OfferSprites[look]);
    m_DiscountRect->SetAnchoredPosition(m_DiscountPositions[look]);
}

void SaleOfferDialog::ShowContents(const ProductData& product)
{
    m_Cells->Show(product);
    // The gap shrinks as cells are added: two cells give 180 * (1 - 2/5) = 108, and five or more
    // give 0. MostPropCells is a float so that the division keeps its fraction.
    m_Cells->SetSpacing(WidestSpacing * (1 - std::min(m_Cells->PropCellCount() / MostPropCells, 1.0f)));
    Layout::RebuildNow(*m_Cells);
}
