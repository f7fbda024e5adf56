#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;
class Text;
struct ProductData;

// A coin pack in the shop.
class ProductItem : public Component
{
public:
    // Without an icon it keeps the layout's.
    void Init(const ProductData& product, std::optional<Sprite> icon = {});

protected:
    void Bind(Fields& fields) override;

private:
    Ref<Image> m_Icon;
    Ref<Text> m_CountText;
    Ref<Text> m_PriceText;
    Ref<ButtonTouchEffect> m_BuyBtn;
};
