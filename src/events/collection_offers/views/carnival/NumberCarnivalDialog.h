#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class NumberCarnivalDialogUI;

// Introduces a new window of the number carnival before a level. Its parameter is a NumberCarnivalDialogData.
class NumberCarnivalDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow(const AnyList& parameters) override;
    void OnCloseOver() override;

private:
    Ref<NumberCarnivalDialogUI> m_DialogUI;
    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_PlayBtn;

    Callback<void()> m_CloseCallBack;
};
