#pragma once

#include "app/ui/UIBase.h"
#include "engine/render/Sprite.h"

class ButtonTouchEffect;
class Image;
class ProductCells;
class Text;
struct ProductData;

// What an offer holds, and its price.
// Parameters: the OfferData and its ProductData.
class SaleOfferDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    void ShowLook(size_t look);
    void ShowContents(const ProductData& product);

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<Text> m_TitleText;
    Ref<Text> m_PriceText;
    Ref<Node> m_DiscountRect;
    Ref<Text> m_DiscountText;
    Ref<Image> m_OfferImage;
    Ref<ProductCells> m_Cells;
    // One for each look.
    std::vector<Sprite> m_OfferSprites;
    std::vector<Vec2> m_DiscountPositions;
};
