#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Text;

// Props for coins in the shop. The layout says which, and how many.
class ShopPropItem : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Buy();

    PropType m_PropType = PropType::Hammer;
    int m_Num = 1;
    Ref<Text> m_CountText;
    Ref<Text> m_PriceText;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<ButtonTouchEffect> m_GuideBtn;
};
