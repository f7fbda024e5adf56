#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class Text;

// The rules of the Hero mode, in a window as high as they are.
class HeroRulesDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnShow(const AnyList& parameters) override;

private:
    void OnClickCloseBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<Text> m_Text;
};
