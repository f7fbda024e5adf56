/*
 * Fills a coin pack's card from its product and starts the purchase on a click.
 */
#include "home/views/shop/ProductItem.h"

#include "app/ui/ButtonTouchEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/rules/ProductData.h"
#include "home/views/shop/Shop.h"

REGISTER_COMPONENT(ProductItem);

void ProductItem::Bind(Fields& fields)
{
    Component::Bind(fields);
    BIND(fields, m_Icon, m_CountText, m_PriceText, m_BuyBtn);
}

void ProductItem::Init(const ProductData& product, std::optional<Sprite> icon)
{
    SetName(product.m_ID);
    if (icon)
    {
        m_Icon->SetSprite(*icon);
        // A replaced icon may differ in size from the layout's, so the image takes the sprite's
        // own.
        m_Icon->SetNativeSize();
    }
    m_CountText->SetNumber(product.m_CoinNum);
    m_PriceText->SetText(product.LocalizedPrice());
    // The copy keeps the product valid for later clicks.
    m_BuyBtn->AddListener(this, [product] { Shop::Buy(&product); });
}
