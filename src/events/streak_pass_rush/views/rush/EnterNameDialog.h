#pragma once

#include "app/ui/UIBase.h"

class ButtonTouchEffect;
class InputField;

// Asks for the name that the ten rush's leaderboard shows. Only a valid name leads out of it.
class EnterNameDialog : public UIBase
{
protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShowOver() override;

private:
    void OnOKBtnClicked();

    Ref<InputField> NameInputField;
    Ref<ButtonTouchEffect> OKBtn;
};
