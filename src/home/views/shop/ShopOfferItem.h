#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class ButtonTouchEffect;
class CountdownLabel;
class Image;
class ProductCells;
class Text;

// The shop's card for the offer that is on. It hides when there is none.
class ShopOfferItem : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void ShowLook(size_t look);

    Ref<CountdownLabel> m_TimeText;
    Ref<Text> m_DiscountText;
    Ref<Text> m_NameText;
    Ref<Text> m_PriceText;
    Ref<ProductCells> m_Cells;
    Ref<ButtonTouchEffect> m_BuyBtn;
    // The whole card.
    Ref<Button> m_BigBuyBtn;

    Ref<Image> m_BgImage;
    Ref<Image> m_TitleImage;
    Ref<Image> m_TypeImage;
    Ref<Image> m_NameImage;
    // One for each look.
    std::vector<Sprite> m_BgSprites;
    std::vector<Sprite> m_TitleSprites;
    std::vector<Sprite> m_TypeSprites;
    std::vector<Color> m_NameColors;
};
