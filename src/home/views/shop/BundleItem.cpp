/*
 * Fills a bundle's card from its product: the cells show what it holds, and the button starts the
 * purchase.
 */
#include "home/views/shop/BundleItem.h"

#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/rules/ProductData.h"
#include "home/views/shop/ProductCells.h"
#include "home/views/shop/Shop.h"

REGISTER_COMPONENT(BundleItem);

namespace
{
constexpr float SpacingOfTwo = 100;
} // namespace

void BundleItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Cells, m_PriceText, m_BuyBtn);
}

void BundleItem::Init(const ProductData& product)
{
    SetName(product.m_ID);
    m_Cells->Show(product);
    m_Cells->SpreadOverCard(SpacingOfTwo);
    m_PriceText->SetText(product.LocalizedPrice());
    // The listener holds its own copy of the product, so a click does not depend on the caller's
    // reference still being valid.
    m_BuyBtn->AddListener(this, [product] { Shop::Buy(&product); });
}
