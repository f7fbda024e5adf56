#pragma once

#include "app/definitions/GameEnums.h"
#include "engine/scene/Component.h"

class ButtonTouchEffect;
class Image;
class Text;

// While the hammer or the bomb is aimed, this dims all but the board and puts Cancel and Confirm in the props' place.
class HammerUseUI : public Component
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowUI(PropType prop);
    void CloseUI();
    // Fits the masks round the board.
    void UpdateBottomUI();
    void UpdateHammerBtnState(int targetCount);
    void UpdateButtons();
    void OnClickCancelBtn();
    void OnClickConfirmBtn();

    Ref<Node> m_Obj;
    // The bar of props.
    Ref<Node> m_BtnBottomCG;
    Ref<Node> m_CheckboardRect;
    Ref<Node> m_CenterRect;
    Ref<Node> m_BottomRect;
    Ref<ButtonTouchEffect> m_CancelBtn;
    Ref<ButtonTouchEffect> m_ConfirmBtn;
    Ref<Image> m_ConfirmImage;
    Ref<Text> m_ConfirmText;
    Ref<Image> m_PropIcon;

    // Coin while it is closed.
    PropType m_PropType = PropType::Coin;
    // It has faded in, and no button has been pressed.
    bool m_IsReady = false;
    bool m_HasTarget = true;
    Tween m_Fade;
};
