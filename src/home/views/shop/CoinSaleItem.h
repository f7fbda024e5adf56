#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;
class Text;

// One pack of the coin shop.
class CoinSaleItem : public Component
{
public:
    void Init(PropType type, int number);

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowPrice();
    void Buy();

    // The heap: every one shows the prop.
    std::vector<Ref<Image>> m_PropImages;
    Ref<Text> m_CountText;
    Ref<Text> m_PriceText;
    Ref<ButtonTouchEffect> m_BuyBtn;
    // The layout's, on which red cannot be read.
    Color m_PriceOutline;
    PropType m_Type = PropType::Hammer;
    int m_Number = 0;
};
