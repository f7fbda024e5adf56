#pragma once

#include "app/definitions/GameEnums.h"
#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class CoinSaleItem;
class Text;

// Sells one prop for coins, in three packs. It closes at once for the coin and the booster, which have no packs.
// Parameters: the PropType.
class CoinShopDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnClose(Sequence sequence) override;

private:
    void Decline();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Text> m_TitleText;
    std::vector<Ref<CoinSaleItem>> m_SaleItems;
    Ref<Node> m_VideoObj;
    Ref<ButtonTouchEffect> m_VideoBtn;
    Ref<Text> m_VideoCoinText;
    PropType m_PropType = PropType::Coin;
};
