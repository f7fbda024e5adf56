#pragma once

#include "engine/scene/Component.h"

class ButtonTouchEffect;
class ProductCells;
class Text;
struct ProductData;

// A bundle of coins and props in the shop.
class BundleItem : public Component
{
public:
    void Init(const ProductData& product);

protected:
    void Bind(Fields& fields) override;

private:
    Ref<ProductCells> m_Cells;
    Ref<Text> m_PriceText;
    Ref<ButtonTouchEffect> m_BuyBtn;
};
