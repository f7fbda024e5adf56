#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;

// Asks before the level is started again.
class ConfirmNewGameDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickYesBtn();

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_YesBtn;
    Ref<ButtonTouchEffect> m_CancelBtn;
};
