#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;

// Says that there is no pair to hint at.
class CantUseHintDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickOKBtn();

    Ref<ButtonTouchEffect> m_OKBtn;
};
